#pragma once
// Cells as clipboard text: rows end with a line break, cells are separated by tabs.
// Reading is lazy: the dimensions come from one scan, and the rows are split only as far as
// a paste asks for them, so a huge clipboard costs one pass over its text and no more.

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

class CGWClipText
{
public:
    // A line ends at CR LF, at a CR or at an LF. A final line break only ends the last line:
    // text copied from a spreadsheet ends with one, and an empty row after it would blank
    // the cells below the pasted block.
    explicit CGWClipText(const QString &text);

    int RowCount() const { return m_nRows; }
    // The number of cells of the longest row.
    int ColCount() const { return m_nCols; }

    // Calls fn(row, cells) for rows 0 to nRows - 1 (at most RowCount()), in order; each cell
    // is trimmed of white space.
    void ForEachRow(
        int nRows, const std::function<void(int, const QList<QStringView> &)> &fn) const;

private:
    // The end of the line starting at pos, and in *pNext where the next line starts (or -1).
    qsizetype LineEnd(qsizetype pos, qsizetype *pNext) const;

    QString m_text;
    int m_nRows = 0;
    int m_nCols = 0;
};

// The text of a block of cells: cells of a row joined by tabs, rows by CR LF, no final break.
QString GWJoinClipRows(int nRows, int nCols, const std::function<QString(int, int)> &cellText);
