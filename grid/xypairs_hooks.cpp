#include "grid/xypairs.h"

// The squared-difference computation fills this in.
void CXYPairs::ComputeDeltaXSquared() { }

// The squared-difference computation fills this in; the kit's own handling comes last.
void CXYPairs::OnSelChange(int *pRow, int *pCol, const RECT &rcRange, int nRangeIndex)
{
    CGWTabGridCtrl::OnSelChange(pRow, pCol, rcRange, nRangeIndex);
}

// The squared-difference computation fills this in.
void CXYPairs::OnCurrentCellChanged(int, int) { }

// The squared-difference computation fills this in; the tabbed grid's own handling comes last.
void CXYPairs::OnSheetActivated(int nSheet)
{
    CGWTabGridCtrl::OnSheetActivated(nSheet);
}

// Nothing to do before or after an in-place editor shows; the kit's handling is not called.
void CXYPairs::OnCellControlActivating(int, int, CGWGridCellObject *, WPARAM, LPARAM) { }
void CXYPairs::OnCellControlActivated(int, int, CGWGridCellObject *, WPARAM, LPARAM) { }

// The squared-difference computation fills this in (symbol steps and view repaints).
void CXYPairs::OnCellClicked(int, UINT, int, int, CGWGridCellObject *) { }

// Every value proposed for a cell is accepted.
BOOL CXYPairs::OnValidateCell(int, int, LPCTSTR)
{
    return TRUE;
}

// The squared-difference computation fills this in (the symbol bitmaps of column 4).
CBitmap *CXYPairs::GetCellBitmap(int, int, CGWGridCellObject *, const RECT *)
{
    return nullptr;
}
