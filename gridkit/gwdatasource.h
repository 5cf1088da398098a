#pragma once
// The grid's cell store: sheets of cells addressed by row and column (both from 0), each cell
// empty, a text or a number, with the attributes the grid keeps per cell and per row. Sheet -1
// means the current sheet. Writing a cell does not repaint it: the grid shows the new value
// when it next draws the cell (the grid's own operations redraw what they change).

#include "platform/types.h"

#include <QString>

struct CGWCellValue
{
    enum Kind { Empty, Text, Number };
    Kind kind = Empty;
    QString text;
    double number = 0.0;
};

class CGWDataSource
{
public:
    virtual ~CGWDataSource() = default;

    virtual int GetSheetCount() const = 0;
    virtual QString GetSheetName(int nSheet) const = 0;
    virtual void SetSheetName(int nSheet, const QString &name) = 0;
    int GetCurrentSheet() const { return m_nCurrentSheet; }
    void SetCurrentSheet(int nSheet);
    // The sheet that -1 stands for, or nSheet itself; -1 again when there is no such sheet.
    int ResolveSheet(int nSheet) const;

    // Raw cells. Reads outside the store give an empty cell; writes outside it are ignored.
    virtual CGWCellValue GetCellValue(int nRow, int nCol, int nSheet = -1) const = 0;
    virtual void SetCellValue(int nRow, int nCol, const CGWCellValue &value, int nSheet = -1) = 0;

    // Attributes: a cell's number format, a row's read-only mark and cell type, and the
    // cell type of every row that has none of its own (class names of cell classes).
    virtual QString GetCellFormat(int nRow, int nCol, int nSheet = -1) const = 0;
    virtual void SetCellFormat(int nRow, int nCol, const QString &format, int nSheet = -1) = 0;
    virtual BOOL IsRowReadOnly(int nRow, int nSheet = -1) const = 0;
    virtual void SetRowReadOnly(int nRow, BOOL bReadOnly, int nSheet = -1) = 0;
    virtual QString GetRowCellType(int nRow, int nSheet = -1) const = 0;
    virtual void SetRowCellType(int nRow, const QString &className, int nSheet = -1) = 0;
    virtual QString GetDefaultCellType(int nSheet = -1) const = 0;
    virtual void SetDefaultCellType(const QString &className, int nSheet = -1) = 0;

    // A cell as a double: 0 first, then a number as stored and a text as its leading number
    // (so an empty or non-numeric cell reads 0).
    void GetCellDouble(int nRow, int nCol, double &dValue, int nSheet = -1) const;
    // Stores a number; the cell shows it in its number format.
    void SetCellDouble(int nRow, int nCol, double dValue, int nSheet = -1);
    void SetCellText(int nRow, int nCol, LPCTSTR lpszText, int nSheet = -1);
    void SetCellText(int nRow, int nCol, const QString &text, int nSheet = -1);
    // The text the cell shows: a number in the cell's format, a text as it is.
    QString GetCellText(int nRow, int nCol, int nSheet = -1) const;
    // The text that, typed or pasted back, gives the cell as it stands: a number with every
    // digit it holds (however few its format shows), a text as it is.
    QString GetCellInputText(int nRow, int nCol, int nSheet = -1) const;

private:
    int m_nCurrentSheet = 0;
};
