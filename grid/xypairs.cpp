/*
 * Sets up the measured-points grid, a tab grid control of five columns whose rows run from a title
 * row down to the last point row. The constructor applies the cell classes and sheet-wide
 * properties itself. OnCreateGrid then makes the data source, publishes it in g_pPointsData,
 * activates the points sheet, writes the titles and formats, and clears the in-use flag and symbol
 * of every entry in g_points. The destructor clears g_pPointsData again if it still points at this
 * grid's source.
 */
#include "grid/xypairs.h"

#include "grid/xypairs_rows.h"
#include "gridkit/gwdatasource.h"
#include "gridkit/gwfloatcell.h"
#include "gridkit/gwgridcellobject.h"
#include "params/PointRecord.h"
#include "params/SharedState.h"

namespace {

constexpr int kTitleRow = 0;
constexpr int kColumnCount = 5;
// The numeric columns: conversion, time, concentration, squared difference.
constexpr int kLastNumberCol = 3;
constexpr int kCurrentSheet = -1;

const char *const kColumnTitles[] = {
    "x (fractional conversion)",
    "time - units consistent with axis units",
    "Ca0 (initial concentration)",
    "Delta X Squared",
};
// Five widths for five columns; the fifth column has no title and is only 20 wide.
constexpr float kColumnWidths[kColumnCount] = {200.0f, 220.0f, 200.0f, 150.0f, 20.0f};

} // namespace

IMPLEMENT_DYNCREATE(CXYPairs, CGWTabGridCtrl)

BEGIN_MESSAGE_MAP(CXYPairs, CGWTabGridCtrl)
END_MESSAGE_MAP()

CXYPairs::CXYPairs()
{
    // The kit's constructor ran its own setup: virtual calls made there do not reach ours.
    InitCellTypes();
    SetDefaultProperties();
}

CXYPairs::~CXYPairs()
{
    // The data source goes with the grid; the global must not point into it afterwards.
    if (g_pPointsData && g_pPointsData == GetDataSource())
        g_pPointsData = nullptr;
}

void CXYPairs::InitCellTypes()
{
    SetFixedCols(0);
    SetFixedRows(0);
    SetDefaultCellClass(RUNTIME_CLASS(CGWGridCellObject));
    RegisterCellClass(RUNTIME_CLASS(CGWGridCellObject));
    // Without a data source this call is skipped; OnCreateGrid sets each row's cell type on the
    // points sheet itself.
    if (GetDataSource())
        SetDefaultCellType("CGWGridCellObject", kCurrentSheet);
    RegisterCellClass(RUNTIME_CLASS(CGWFloatCell));
    // Both fixed counts were just set to zero, so scrolling starts at cell 0,0.
    SetScrollOrigin(GetFixedCols(), GetFixedRows());
}

void CXYPairs::SetDefaultProperties()
{
    SetGridOption1("", FALSE, kCurrentSheet);
    SetAppendRow(0, FALSE, kCurrentSheet);
    SetGridOption3(0, FALSE, kCurrentSheet);
    SetSelectionMode(5, FALSE, kCurrentSheet);
    SetBackColor(0xFFFFFF, FALSE, kCurrentSheet);
    SetGridBorder(0, FALSE, kCurrentSheet);
    SetNumberCols(kColumnCount, FALSE, kCurrentSheet);
    SetGridOption8(1, FALSE, kCurrentSheet);
    SetGridOption9(1, FALSE, kCurrentSheet);
    SetGridOption10(0, FALSE, kCurrentSheet);
    SetGridOption11(3, FALSE, kCurrentSheet);
    SetGridOption12(0, FALSE, kCurrentSheet);
    SetFixedBackColor(0xC0C0C0, FALSE, kCurrentSheet);
    SetGridOption14(0, FALSE, kCurrentSheet);
    SetGridOption15(0, FALSE, kCurrentSheet);
    SetFontName("Arial", FALSE, kCurrentSheet);
    SetGridOption17(0, FALSE, kCurrentSheet);
    SetFontSize(10, FALSE, kCurrentSheet);
    SetGridLineColor(0x808080, FALSE, kCurrentSheet);
    SetGridOption20(1, FALSE, kCurrentSheet);
    SetGridOption21(1, FALSE, kCurrentSheet);
    SetGridOption22(1, FALSE, kCurrentSheet);
    SetPrintCaption("GridView Print Caption", FALSE, kCurrentSheet);
    SetGridOption24(0, FALSE, kCurrentSheet);
    SetWidthUnits(0, FALSE, kCurrentSheet);
    SetGridOption26(0, FALSE, kCurrentSheet);
    // Rows count from 0, with the title at row 0, so kLastPointRow + 1 rows reach the last point
    // row.
    SetNumberRows(kLastPointRow + 1, FALSE, kCurrentSheet);
    SetGridOption28(1, FALSE, kCurrentSheet);
    SetGridOption29(1, FALSE, kCurrentSheet);
    SetGridOption30(3, FALSE, kCurrentSheet);
    SetGridOption31(1, FALSE, kCurrentSheet);
    SetGridOption32(6, FALSE, kCurrentSheet);
    SetGridOption33(0, FALSE, kCurrentSheet);
    SetGridOption34(0, FALSE, kCurrentSheet);
    SetGridOption35(1, FALSE, kCurrentSheet);

    for (int col = 0; col < kColumnCount; ++col)
        SetColWidth(col, kColumnWidths[col], TRUE, 0, kCurrentSheet);

    // The kit sends its right-button menu's commands to the parent (the dialog), which
    // handles none of them; the grid's own handlers do.
    SetMenuCommandTarget(this);
    SaveSettings();
}

void CXYPairs::OnCreateGrid()
{
    // The data source is made first, so the base class's creation and the calls below have a
    // source to work on.
    CreateDefaultDataSource();
    CGWTabGridCtrl::OnCreateGrid();
    // Before the sheet is activated: the activation's recomputation reads the cells through it.
    g_pPointsData = GetDataSource();
    ActivateSheet(kPointsSheet);

    SetRowsCellType(kTitleRow, kTitleRow, "CGWGridCellObject", kPointsSheet);
    SetRowsCellType(kFirstPointRow, kLastPointRow, "CGWFloatCell", kPointsSheet);
    int col = 0;
    for (const char *title : kColumnTitles)
        GetDataSource()->SetCellText(kTitleRow, col++, title, kPointsSheet);
    // After ActivateSheet the current sheet is the points sheet, so this makes its title row
    // read-only.
    SetRowsReadOnly(kTitleRow, kTitleRow, TRUE, kCurrentSheet);
    // Columns 0 to 3 of every point row show five decimals, so 0.5 appears as 0.50000.
    SetRangeFormat(kFirstPointRow, 0, kLastPointRow, kLastNumberCol, "0.00000", kPointsSheet);

    // Each time a grid is created, every point starts unused with symbol 0, so no mark from an
    // earlier grid remains.
    for (XYPOINTREC &point : g_points) {
        point.bInUse = 0;
        point.nSymbol = 0;
    }
}
