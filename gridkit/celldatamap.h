/*
 * Stores each sheet as its name, its default cell type and two hash tables, one of cells and one
 * of rows, all held by value in a vector indexed by sheet number. A cell or row has an entry only
 * once something has been written to it. Every lookup resolves the sheet through ResolveSheet
 * first.
 */
#pragma once
// The grid's default data source: cells kept in memory in a map per sheet, so an empty grid
// of any size costs nothing. It starts with one sheet, sheet 0, named "Sheet1".

#include "gridkit/gwdatasource.h"

#include <QHash>
#include <vector>

class CCellDataMap : public CGWDataSource
{
public:
    CCellDataMap();

    int GetSheetCount() const override { return int(m_sheets.size()); }
    QString GetSheetName(int nSheet) const override;
    void SetSheetName(int nSheet, const QString &name) override;

    CGWCellValue GetCellValue(int nRow, int nCol, int nSheet = -1) const override;
    void SetCellValue(int nRow, int nCol, const CGWCellValue &value, int nSheet = -1) override;

    QString GetCellFormat(int nRow, int nCol, int nSheet = -1) const override;
    void SetCellFormat(int nRow, int nCol, const QString &format, int nSheet = -1) override;
    BOOL IsRowReadOnly(int nRow, int nSheet = -1) const override;
    void SetRowReadOnly(int nRow, BOOL bReadOnly, int nSheet = -1) override;
    QString GetRowCellType(int nRow, int nSheet = -1) const override;
    void SetRowCellType(int nRow, const QString &className, int nSheet = -1) override;
    QString GetDefaultCellType(int nSheet = -1) const override;
    void SetDefaultCellType(const QString &className, int nSheet = -1) override;

private:
    // Value and format share one entry, so a cell given only a format also has one, holding an
    // Empty value.
    struct Cell
    {
        CGWCellValue value;
        QString format;
    };
    struct Row
    {
        bool readOnly = false;
        QString cellType;
    };
    struct Sheet
    {
        QString name;
        QString defaultCellType;
        QHash<quint64, Cell> cells;
        QHash<int, Row> rows;
    };

    // The row goes in the high 32 bits and the column in the low ones: row 2, column 3 gives
    // 0x0000000200000003. Callers reject negative coordinates before building a key.
    static quint64 Key(int nRow, int nCol)
    {
        return (quint64(quint32(nRow)) << 32) | quint32(nCol);
    }
    const Sheet *FindSheet(int nSheet) const;
    Sheet *FindSheet(int nSheet);
    const Cell *FindCell(int nRow, int nCol, int nSheet) const;
    Cell *CellToWrite(int nRow, int nCol, int nSheet);

    std::vector<Sheet> m_sheets;
};
