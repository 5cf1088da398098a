/*
 * Every read and write first resolves the sheet, with -1 giving the current one, and then looks up
 * the cell or row by key. A read of anything never written returns a default and creates nothing.
 * A write creates the entry on first use. A write to a missing sheet or to a negative row or
 * column does nothing. No member here removes an entry, so storing an Empty value keeps the cell's
 * entry and its format.
 */
#include "gridkit/celldatamap.h"

CCellDataMap::CCellDataMap()
{
    Sheet first;
    first.name = QStringLiteral("Sheet1");
    m_sheets.push_back(first);
}

const CCellDataMap::Sheet *CCellDataMap::FindSheet(int nSheet) const
{
    const int sheet = ResolveSheet(nSheet);
    // ResolveSheet has already checked the index against GetSheetCount, which is the vector's
    // size, so the index is in range.
    return sheet < 0 ? nullptr : &m_sheets[size_t(sheet)];
}

CCellDataMap::Sheet *CCellDataMap::FindSheet(int nSheet)
{
    const int sheet = ResolveSheet(nSheet);
    return sheet < 0 ? nullptr : &m_sheets[size_t(sheet)];
}

const CCellDataMap::Cell *CCellDataMap::FindCell(int nRow, int nCol, int nSheet) const
{
    const Sheet *sheet = FindSheet(nSheet);
    if (!sheet || nRow < 0 || nCol < 0)
        return nullptr;
    // constFind does not insert, so reading a cell never adds an entry; operator[] would.
    const auto it = sheet->cells.constFind(Key(nRow, nCol));
    return it == sheet->cells.constEnd() ? nullptr : &it.value();
}

CCellDataMap::Cell *CCellDataMap::CellToWrite(int nRow, int nCol, int nSheet)
{
    Sheet *sheet = FindSheet(nSheet);
    if (!sheet || nRow < 0 || nCol < 0)
        return nullptr;
    // operator[] default-constructs a missing Cell (Empty value, empty format), so a first write
    // of one field leaves the other at its default.
    return &sheet->cells[Key(nRow, nCol)];
}

QString CCellDataMap::GetSheetName(int nSheet) const
{
    const Sheet *sheet = FindSheet(nSheet);
    return sheet ? sheet->name : QString();
}

void CCellDataMap::SetSheetName(int nSheet, const QString &name)
{
    if (Sheet *sheet = FindSheet(nSheet))
        sheet->name = name;
}

CGWCellValue CCellDataMap::GetCellValue(int nRow, int nCol, int nSheet) const
{
    const Cell *cell = FindCell(nRow, nCol, nSheet);
    return cell ? cell->value : CGWCellValue();
}

void CCellDataMap::SetCellValue(int nRow, int nCol, const CGWCellValue &value, int nSheet)
{
    if (Cell *cell = CellToWrite(nRow, nCol, nSheet))
        cell->value = value;
}

QString CCellDataMap::GetCellFormat(int nRow, int nCol, int nSheet) const
{
    const Cell *cell = FindCell(nRow, nCol, nSheet);
    return cell ? cell->format : QString();
}

void CCellDataMap::SetCellFormat(int nRow, int nCol, const QString &format, int nSheet)
{
    if (Cell *cell = CellToWrite(nRow, nCol, nSheet))
        cell->format = format;
}

BOOL CCellDataMap::IsRowReadOnly(int nRow, int nSheet) const
{
    const Sheet *sheet = FindSheet(nSheet);
    // QHash::value gives a default Row (not read-only, no type) for a row never written, or a
    // negative row, without inserting it.
    return sheet && sheet->rows.value(nRow).readOnly;
}

void CCellDataMap::SetRowReadOnly(int nRow, BOOL bReadOnly, int nSheet)
{
    Sheet *sheet = FindSheet(nSheet);
    // Any nonzero BOOL is stored as true.
    if (sheet && nRow >= 0)
        sheet->rows[nRow].readOnly = bReadOnly != FALSE;
}

QString CCellDataMap::GetRowCellType(int nRow, int nSheet) const
{
    const Sheet *sheet = FindSheet(nSheet);
    // An unwritten row gives an empty type, and GetCellObject then falls back to the sheet's
    // default type.
    return sheet ? sheet->rows.value(nRow).cellType : QString();
}

void CCellDataMap::SetRowCellType(int nRow, const QString &className, int nSheet)
{
    Sheet *sheet = FindSheet(nSheet);
    if (sheet && nRow >= 0)
        sheet->rows[nRow].cellType = className;
}

QString CCellDataMap::GetDefaultCellType(int nSheet) const
{
    const Sheet *sheet = FindSheet(nSheet);
    return sheet ? sheet->defaultCellType : QString();
}

void CCellDataMap::SetDefaultCellType(const QString &className, int nSheet)
{
    if (Sheet *sheet = FindSheet(nSheet))
        sheet->defaultCellType = className;
}
