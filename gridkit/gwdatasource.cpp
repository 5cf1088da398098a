/*
 * Builds the store's shared number and text conversions on the virtual GetCellValue, SetCellValue
 * and GetCellFormat. It also keeps the current sheet, which -1 stands for.
 */
#include "gridkit/gwdatasource.h"

#include "gridkit/gwnumbers.h"

void CGWDataSource::SetCurrentSheet(int nSheet)
{
    // An out-of-range sheet leaves the current sheet unchanged.
    if (nSheet >= 0 && nSheet < GetSheetCount())
        m_nCurrentSheet = nSheet;
}

int CGWDataSource::ResolveSheet(int nSheet) const
{
    if (nSheet == -1)
        nSheet = m_nCurrentSheet;
    // With one sheet, 0 and -1 both give 0, and 1 gives -1.
    return nSheet >= 0 && nSheet < GetSheetCount() ? nSheet : -1;
}

void CGWDataSource::GetCellDouble(int nRow, int nCol, double &dValue, int nSheet) const
{
    // Starting from 0 means every kind that holds no number reads 0.
    dValue = 0.0;
    const CGWCellValue cell = GetCellValue(nRow, nCol, nSheet);
    if (cell.kind == CGWCellValue::Number)
        dValue = cell.number;
    else if (cell.kind == CGWCellValue::Text)
        dValue = GWLeadingNumber(cell.text);
}

void CGWDataSource::SetCellDouble(int nRow, int nCol, double dValue, int nSheet)
{
    CGWCellValue cell;
    cell.kind = CGWCellValue::Number;
    cell.number = dValue;
    SetCellValue(nRow, nCol, cell, nSheet);
}

void CGWDataSource::SetCellText(int nRow, int nCol, LPCTSTR lpszText, int nSheet)
{
    // A null pointer is taken as empty text, which stores an Empty cell.
    SetCellText(nRow, nCol, QString::fromUtf8(lpszText ? lpszText : ""), nSheet);
}

void CGWDataSource::SetCellText(int nRow, int nCol, const QString &text, int nSheet)
{
    CGWCellValue cell;
    // Empty text stores an Empty cell, not an empty Text, so the cell reads as blank everywhere.
    if (!text.isEmpty()) {
        cell.kind = CGWCellValue::Text;
        cell.text = text;
    }
    SetCellValue(nRow, nCol, cell, nSheet);
}

QString CGWDataSource::GetCellText(int nRow, int nCol, int nSheet) const
{
    const CGWCellValue cell = GetCellValue(nRow, nCol, nSheet);
    switch (cell.kind) {
    case CGWCellValue::Number:
        return GWFormatNumber(cell.number, GetCellFormat(nRow, nCol, nSheet));
    case CGWCellValue::Text:
        return cell.text;
    case CGWCellValue::Empty:
        break;
    }
    return QString();
}

QString CGWDataSource::GetCellInputText(int nRow, int nCol, int nSheet) const
{
    const CGWCellValue cell = GetCellValue(nRow, nCol, nSheet);
    // An Empty cell's text is empty, so this gives an empty string.
    return cell.kind == CGWCellValue::Number ? GWRoundTripText(cell.number) : cell.text;
}
