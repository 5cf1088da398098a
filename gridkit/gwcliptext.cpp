/*
 * The constructor scans the text once to count lines and the widest line's cells. Only ForEachRow
 * splits lines into cells, and both walk the text with LineEnd.
 */
#include "gridkit/gwcliptext.h"

#include <algorithm>
#include <climits>

CGWClipText::CGWClipText(const QString &text)
    : m_text(text)
{
    qsizetype pos = 0;
    // The scan stops after the last line (pos -1) or when the count reaches INT_MAX.
    while (pos >= 0 && m_nRows < INT_MAX) {
        qsizetype next = -1;
        const qsizetype end = LineEnd(pos, &next);
        const qsizetype tabs = QStringView(m_text).sliced(pos, end - pos).count(QLatin1Char('\t'));
        // A line has tabs + 1 cells: "a\tb\tc" has 2 tabs and 3 cells.
        m_nCols = int(std::min<qsizetype>(std::max<qsizetype>(m_nCols, tabs + 1), INT_MAX));
        ++m_nRows;
        // A break at the very end gives next == size and ends the scan. An empty text still counts
        // as one row of one cell.
        pos = next < m_text.size() ? next : -1;
    }
}

qsizetype CGWClipText::LineEnd(qsizetype pos, qsizetype *pNext) const
{
    const qsizetype size = m_text.size();
    for (qsizetype i = pos; i < size; ++i) {
        const QChar ch = m_text.at(i);
        if (ch == QLatin1Char('\n')) {
            *pNext = i + 1;
            return i;
        }
        if (ch == QLatin1Char('\r')) {
            *pNext = (i + 1 < size && m_text.at(i + 1) == QLatin1Char('\n')) ? i + 2 : i + 1;
            return i;
        }
    }
    *pNext = -1;
    return size;
}

void CGWClipText::ForEachRow(
    int nRows, const std::function<void(int, const QList<QStringView> &)> &fn) const
{
    nRows = std::min(nRows, m_nRows);
    qsizetype pos = 0;
    for (int row = 0; row < nRows && pos >= 0; ++row) {
        qsizetype next = -1;
        const qsizetype end = LineEnd(pos, &next);
        QList<QStringView> cells
            = QStringView(m_text).sliced(pos, end - pos).split(QLatin1Char('\t'));
        for (QStringView &cell : cells)
            cell = cell.trimmed();
        fn(row, cells);
        pos = next < m_text.size() ? next : -1;
    }
}

// Zero rows or columns give an empty text.
QString GWJoinClipRows(int nRows, int nCols, const std::function<QString(int, int)> &cellText)
{
    QString text;
    for (int row = 0; row < nRows; ++row) {
        if (row > 0)
            text += QLatin1String("\r\n");
        for (int col = 0; col < nCols; ++col) {
            if (col > 0)
                text += QLatin1Char('\t');
            text += cellText(row, col);
        }
    }
    return text;
}
