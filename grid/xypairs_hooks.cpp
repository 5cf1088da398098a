// What the points grid does as things happen in it: it marks the rows that hold points,
// recomputes the squared differences, steps a point's symbol, shows the symbols, and asks the
// plot to repaint.

#include "grid/xypairs.h"
#include "grid/xypairs_rows.h"

#include "gridkit/gwdatasource.h"
#include "params/ParamBox.h"
#include "params/SharedState.h"

namespace {

// Marks a point row in use when its conversion and its time are both nonzero. Marks are only
// ever set here: the plot's paint is what clears them.
void MarkIfItHoldsAPoint(int row)
{
    if (IsPointRow(row) && g_pPointsData != nullptr && HoldsAPoint(ReadPointCells(row)))
        PointOfRow(row).bInUse = 1;
}

} // namespace

// The row and its neighbours may have been filled since the last report (storing a typed or
// pasted value, Cut and Clear make no report of their own), so they join the sums at once.
void CXYPairs::OnSelChange(int *pRow, int *pCol, const RECT &rcRange, int nRangeIndex)
{
    const int row = *pRow;
    MarkIfItHoldsAPoint(row);
    MarkIfItHoldsAPoint(row - 1);
    MarkIfItHoldsAPoint(row + 1);
    ComputeDeltaXSquared();
    RedrawCell(row, kDeltaXSqCol);
    RedrawCell(row - 1, kDeltaXSqCol);
    RedrawCell(row + 1, kDeltaXSqCol);
    g_paramBox.RequestViewRepaint();
    CGWTabGridCtrl::OnSelChange(pRow, pCol, rcRange, nRangeIndex);
}

void CXYPairs::OnCurrentCellChanged(int nRow, int)
{
    ComputeDeltaXSquared();
    RedrawCell(nRow, kDeltaXSqCol);
    g_paramBox.RequestViewRepaint();
}

void CXYPairs::OnSheetActivated(int nSheet)
{
    ComputeDeltaXSquared();
    CGWTabGridCtrl::OnSheetActivated(nSheet);
}

// Nothing to do before or after an in-place editor shows; the kit's handling is not called.
void CXYPairs::OnCellControlActivating(int, int, CGWGridCellObject *, WPARAM, LPARAM) { }
void CXYPairs::OnCellControlActivated(int, int, CGWGridCellObject *, WPARAM, LPARAM) { }

// A click on a point's symbol cell steps it to the next of the twelve. Any click repaints the
// plot now and once more at the next mouse move over it: the first paint refreshes the rows
// in use only after it has summed, so only the second one sums with them.
void CXYPairs::OnCellClicked(int, UINT, int nRow, int nCol, CGWGridCellObject *)
{
    if (IsPointRow(nRow) && nCol == kSymbolCol) {
        int &symbol = PointOfRow(nRow).nSymbol;
        ++symbol;
        if (symbol >= kSymbolCount)
            symbol = 0;
        RedrawCell(nRow, kSymbolCol);
    }
    g_bRepaintPending = 1;
    g_paramBox.RequestViewRepaint();
}

// Every value proposed for a cell is accepted.
BOOL CXYPairs::OnValidateCell(int, int, LPCTSTR)
{
    return TRUE;
}

// The symbol column of a point row shows the point's symbol; no other cell has a bitmap.
CBitmap *CXYPairs::GetCellBitmap(int nRow, int nCol, CGWGridCellObject *, const RECT *)
{
    if (!IsPointRow(nRow) || nCol != kSymbolCol)
        return nullptr;
    return &g_bmpSymbols[PointOfRow(nRow).nSymbol];
}
