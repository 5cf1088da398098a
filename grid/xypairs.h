#pragma once
// The points grid control: a tabbed grid of one sheet, 101 rows by 5 columns and no fixed
// header row or column. Row 0 holds the column titles and is read-only; row r (1 to 100)
// is the point of record r - 1 of g_points: conversion, time, a concentration, the squared
// difference against the current line, and the point's symbol. Windows of the class
// "CXYPairs" get their control object from the class procedure (see CXYPairsWnd).

#include "gridkit/gwtabgridctrl.h"

class CXYPairs : public CGWTabGridCtrl
{
    DECLARE_DYNCREATE(CXYPairs)

public:
    CXYPairs();
    ~CXYPairs() override;

    // Registers the window class "CXYPairs" in the instance (null: the module's own), with
    // the attributes of the "edit" class. TRUE when registered now, or already registered
    // with ClassWndProc; FALSE when a class of that name has another procedure.
    static BOOL RegisterWndClass(HINSTANCE hInstance);
    // The class procedure: takes a new window over with its first message (see the .cpp).
    static LRESULT ClassWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Recomputes the squared differences of the points in use and the four sums; needs no
    // grid object.
    static void ComputeDeltaXSquared();

    // Grid setup, replacing the kit's.
    void InitCellTypes() override;
    void SetDefaultProperties() override;
    void OnCreateGrid() override;

    // Hooks the kit calls as things happen in the grid.
    void OnSelChange(int *pRow, int *pCol, const RECT &rcRange, int nRangeIndex) override;
    void OnCurrentCellChanged(int nRow, int nCol) override;
    void OnSheetActivated(int nSheet) override;
    void OnCellControlActivating(
        int nRow, int nCol, CGWGridCellObject *pCell, WPARAM wParam, LPARAM lParam) override;
    void OnCellControlActivated(
        int nRow, int nCol, CGWGridCellObject *pCell, WPARAM wParam, LPARAM lParam) override;
    void OnCellClicked(
        int nKind, UINT nKeyFlags, int nRow, int nCol, CGWGridCellObject *pCell) override;
    BOOL OnValidateCell(int nRow, int nCol, LPCTSTR lpszValue) override;
    CBitmap *GetCellBitmap(
        int nRow, int nCol, CGWGridCellObject *pCell, const RECT *prcCell) override;

    DECLARE_MESSAGE_MAP()
};
