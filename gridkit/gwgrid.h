#pragma once
// The grid engine: rows and columns of cells on the sheets of a data source, shown in a
// table view, with the operations a grid control is configured with, the hooks it calls as
// things happen in it, and its clipboard commands. Rows and columns count from 0; the fixed
// rows and columns come first and show as the view's headers. Sheet -1 means the current
// sheet; the grid's properties are the grid's own, shared by all its sheets.

#include "gridkit/gwgridsettings.h"
#include "platform/object.h"
#include "platform/types.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class CBitmap;
class CCmdTarget;
class CGWDataSource;
class CGWGridCellObject;
class CGWGridModel;
class CGWGridView;
class QWidget;

// Kinds of a click report.
constexpr int GW_CLICK_LEFT = 1;
constexpr int GW_CLICK_RIGHT = 2;

class CGWGrid
{
public:
    CGWGrid();
    virtual ~CGWGrid();
    CGWGrid(const CGWGrid &) = delete;
    CGWGrid &operator=(const CGWGrid &) = delete;

    // --- Setup ---------------------------------------------------------------------------
    // The kit's cell-type setup: one fixed row and column, the plain cell class as default.
    virtual void InitCellTypes();
    // The kit's 35 default properties (the values of CGWGridSettings' initialisers).
    virtual void SetDefaultProperties();
    // Creation-time setup, called once the grid's widgets exist: gives the grid a data
    // source when it has none and makes the default cell class every sheet's cell type.
    virtual void OnCreateGrid();

    // Builds the grid's widgets as children of parent and returns the outermost one. The
    // creator runs OnCreateGrid once the widgets are in place.
    QWidget *CreateGridWidget(QWidget *parent);
    QWidget *GetGridWidget() const;
    CGWGridView *GetGridView() const;

    // Copies the settings as they stand into the grid's saved settings record.
    void SaveSettings() { m_savedSettings = m_settings; }
    const CGWGridSettings &GetSavedSettings() const { return m_savedSettings; }
    const CGWGridSettings &GetSettings() const { return m_settings; }

    // --- Data source and sheets ----------------------------------------------------------
    CGWDataSource *GetDataSource() const { return m_pDataSource.get(); }
    // Replaces the data source by a fresh, empty in-memory one with sheet 0 "Sheet1".
    void CreateDefaultDataSource();
    // Ends an edit under way (keeping the typed value), makes the sheet current and calls
    // OnSheetActivated. A sheet that does not exist changes nothing.
    void ActivateSheet(int nSheet);
    void SetSheetName(int nSheet, LPCTSTR lpszName);

    // --- Layout --------------------------------------------------------------------------
    void SetNumberRows(int nRows, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetNumberCols(int nCols, BOOL bRedraw = TRUE, int nSheet = -1);
    int GetNumberRows() const { return m_settings.nRows; }
    int GetNumberCols() const { return m_settings.nCols; }
    void SetFixedRows(int nRows);
    void SetFixedCols(int nCols);
    int GetFixedRows() const { return m_settings.nFixedRows; }
    int GetFixedCols() const { return m_settings.nFixedCols; }
    // The first column and row that scrolling reaches, and the ones shown first.
    void SetScrollOrigin(int nCol, int nRow);
    // Width in pixels (nUnits 0) or in average characters of the cell font (1).
    void SetColWidth(int nCol, float fWidth, BOOL bRedraw = TRUE, int nUnits = 0, int nSheet = -1);

    // --- The 35 default properties, in the kit's order -----------------------------------
    void SetGridOption1(LPCTSTR lpszPath, BOOL bRedraw = TRUE, int nSheet = -1);
    // How many rows a paste that runs past the last row may append (0: none). Kept only:
    // a paste never writes beyond the last row.
    void SetAppendRow(int nAppend, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption3(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetSelectionMode(int nMode, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetBackColor(COLORREF cr, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridBorder(int nBorder, BOOL bRedraw = TRUE, int nSheet = -1);
    // SetNumberCols is property 7.
    void SetGridOption8(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption9(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption10(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption11(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption12(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetFixedBackColor(COLORREF cr, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption14(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption15(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetFontName(LPCTSTR lpszFace, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption17(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetFontSize(int nPoints, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridLineColor(COLORREF cr, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption20(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption21(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption22(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetPrintCaption(LPCTSTR lpszCaption, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption24(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetWidthUnits(int nUnits, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption26(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    // SetNumberRows is property 27.
    void SetGridOption28(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption29(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption30(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption31(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption32(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption33(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption34(long n, BOOL bRedraw = TRUE, int nSheet = -1);
    void SetGridOption35(long n, BOOL bRedraw = TRUE, int nSheet = -1);

    // --- Cell types, protection, formats --------------------------------------------------
    // Adds a cell class to the grid's list, by which it can be named; TRUE when it is in the
    // list afterwards (FALSE for a class that is no cell class).
    BOOL RegisterCellClass(const CRuntimeClass *pClass);
    // The class that OnCreateGrid makes every sheet's cell type.
    void SetDefaultCellClass(const CRuntimeClass *pClass) { m_pDefaultCellClass = pClass; }
    void SetDefaultCellType(LPCTSTR lpszClassName, int nSheet = -1);
    void SetRowsCellType(int nFirstRow, int nLastRow, LPCTSTR lpszClassName, int nSheet = -1);
    // The cell object of a cell's type (the plain cell object when the type is unknown).
    CGWGridCellObject *GetCellObject(int nRow, int nCol, int nSheet = -1) const;
    void SetRowsReadOnly(int nFirstRow, int nLastRow, BOOL bReadOnly, int nSheet = -1);
    BOOL IsCellReadOnly(int nRow, int nCol, int nSheet = -1) const;
    // Whether the cell shows a bitmap (GetCellBitmap gives one). Such a cell is a picture:
    // it opens no in-place editor, since the picture would hide whatever the editor changed.
    BOOL IsPictureCell(int nRow, int nCol);
    void SetRangeFormat(int nTopRow, int nLeftCol, int nBottomRow, int nRightCol,
        LPCTSTR lpszFormat, int nSheet = -1);

    // --- Painting --------------------------------------------------------------------------
    // Invalidate without erasing; the flag is ignored, and so is a cell outside the grid.
    void RedrawCell(int nRow, int nCol, BOOL bErase = FALSE);
    void RedrawColumns(int nFirstCol, int nLastCol, BOOL bErase = FALSE);

    // --- Current cell, selection, editing ------------------------------------------------
    BOOL GetCurrentCell(int &nRow, int &nCol) const;
    // The first selected range, as cells: left/right columns and top/bottom rows, inclusive.
    BOOL GetFirstSelectedRange(RECT &rcRange) const;
    // Stores a typed value after OnValidateCell accepts it; FALSE when it was refused or
    // the cell is read-only.
    BOOL CommitCellText(int nRow, int nCol, const QString &text);
    // Ends an edit under way, storing its text.
    void EndEditing();

    // --- Clipboard and Edit commands -----------------------------------------------------
    void EditCopy();
    void EditCut();
    void EditPaste();
    void EditClear();
    // The paste key in an in-place editor: a clipboard of more than one cell (a tab or a
    // line break between cells) ends the edit, storing its text, and is pasted as EditPaste
    // pastes it. FALSE, with nothing done, for a single value, which the editor takes as text.
    BOOL EditPasteFromEditor();
    // The target of the right-button menu's commands (ID_EDIT_CUT, ID_EDIT_COPY,
    // ID_EDIT_PASTE, ID_EDIT_CLEAR); while none is set, DefaultMenuCommandTarget's (a grid
    // control's parent window). A window gets them as WM_COMMAND.
    void SetMenuCommandTarget(CCmdTarget *pTarget) { m_pMenuTarget = pTarget; }

    // --- Hooks -------------------------------------------------------------------------------
    // The selection was set or extended by the user (click, drag, keys): pointers to the
    // new current row and column, the changed range as cells (see GetFirstSelectedRange) and
    // the range's index (0 for the first). Not called for paste, cut or clear.
    virtual void OnSelChange(int *pRow, int *pCol, const RECT &rcRange, int nRangeIndex);
    // The current cell moved; called after OnSelChange.
    virtual void OnCurrentCellChanged(int nRow, int nCol);
    virtual void OnSheetActivated(int nSheet);
    // A button was released over a cell: kind GW_CLICK_LEFT or GW_CLICK_RIGHT; the key flags
    // (MK_ of platform/wnd.h) name the modifier keys and the buttons still held.
    virtual void OnCellClicked(
        int nKind, UINT nKeyFlags, int nRow, int nCol, CGWGridCellObject *pCell);
    // Before and after an in-place editor shows; wParam is the edit trigger
    // (QAbstractItemView::EditTrigger), lParam 0.
    virtual void OnCellControlActivating(
        int nRow, int nCol, CGWGridCellObject *pCell, WPARAM wParam, LPARAM lParam);
    virtual void OnCellControlActivated(
        int nRow, int nCol, CGWGridCellObject *pCell, WPARAM wParam, LPARAM lParam);
    // An edited value is about to be stored; FALSE refuses it (the cell keeps its value).
    virtual BOOL OnValidateCell(int nRow, int nCol, LPCTSTR lpszValue);
    // A cell is drawn, or asked whether it is a picture (IsPictureCell); a bitmap returned is
    // drawn in it, centred. The cell object and the cell's rectangle in view pixels are given
    // for information.
    virtual CBitmap *GetCellBitmap(
        int nRow, int nCol, CGWGridCellObject *pCell, const RECT *prcCell);

    // --- For the kit's view and model -----------------------------------------------------
    // Runs the right-button menu's command through the menu target.
    void RunMenuCommand(UINT nID);

protected:
    // Builds the widgets; a tabbed grid wraps the view with its sheet tabs.
    virtual QWidget *CreateGridWidgets(QWidget *parent);
    // The sheet names changed (a tabbed grid shows them).
    virtual void OnSheetNamesChanged() { }
    virtual CCmdTarget *DefaultMenuCommandTarget() const { return nullptr; }
    CGWGridSettings m_settings;

private:
    void ApplyLayout();
    void ApplyAppearance();
    void ApplyColumnWidths();
    void ApplyScrollOrigin();
    void ClearRange(const RECT &rcRange);
    void PasteText(const QString &text);
    bool IsValidCell(int nRow, int nCol) const;

    CGWGridSettings m_savedSettings;
    std::unique_ptr<CGWDataSource> m_pDataSource;
    const CRuntimeClass *m_pDefaultCellClass = nullptr;
    std::vector<std::unique_ptr<CGWGridCellObject>> m_cellObjects;
    std::vector<int> m_colWidths; // pixels; 0 for the view's default
    int m_nScrollOriginRow = 0;
    int m_nScrollOriginCol = 0;
    CCmdTarget *m_pMenuTarget = nullptr;
    QPointer<QWidget> m_pWidget;
    QPointer<CGWGridView> m_pView;
    QPointer<CGWGridModel> m_pModel;
};
