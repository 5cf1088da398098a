/*
 * The grid object sits between a data source and a Qt view. Settings are kept in m_settings and
 * pushed to the view by ApplyLayout, ApplyColumnWidths, ApplyScrollOrigin and ApplyAppearance,
 * each of which returns at once until CreateGridWidget has made the view. Cell values, cell types,
 * read-only rows and formats live in the data source. Without one, their setters return with no
 * effect and their reads give defaults. The hooks at the end are empty defaults that a derived
 * grid replaces.
 */
#include "gridkit/gwgrid.h"

#include "gridkit/celldatamap.h"
#include "gridkit/gwgridcellobject.h"
#include "gridkit/gwgridmodel.h"
#include "gridkit/gwgridview.h"
#include "gridkit/gwqtconvert.h"
#include "platform/cmdtarget.h"
#include "platform/wnd.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

namespace {

// Widths beyond this are no sensible column and would only risk overflowing int.
constexpr double kMaxColWidth = 100000.0;

// Null becomes an empty string; any other text is read as UTF-8.
QString FromUtf8(LPCTSTR text)
{
    return QString::fromUtf8(text ? text : "");
}

} // namespace

CGWGrid::CGWGrid() = default;

CGWGrid::~CGWGrid()
{
    // The widgets call back into the grid; they must not outlive it.
    delete m_pWidget.data();
}

// --- Setup ---------------------------------------------------------------------------------

void CGWGrid::InitCellTypes()
{
    // The defaults are one fixed row and one fixed column, shown by the view's headers, and the
    // plain cell class. The class is registered so that GetCellObject can find it by name. Each of
    // the two fixed-count setters reapplies the layout.
    SetFixedCols(1);
    SetFixedRows(1);
    SetDefaultCellClass(RUNTIME_CLASS(CGWGridCellObject));
    RegisterCellClass(RUNTIME_CLASS(CGWGridCellObject));
    // With no store yet, the class name reaches the sheets later, when OnCreateGrid makes a store.
    if (m_pDataSource)
        SetDefaultCellType("CGWGridCellObject", -1);
    // With the origin right after the fixed rows and columns, ApplyScrollOrigin hides no body row
    // or column.
    SetScrollOrigin(GetFixedCols(), GetFixedRows());
}

void CGWGrid::SetDefaultProperties()
{
    // A default-constructed CGWGridSettings supplies every value, so this resets the settings.
    // SetNumberCols and SetNumberRows each reapply the layout, and the appearance setters repaint.
    const CGWGridSettings d;
    SetGridOption1(d.strOption1.toUtf8().constData(), FALSE);
    SetAppendRow(d.nAppendRow, FALSE);
    SetGridOption3(d.anOption[3], FALSE);
    SetSelectionMode(d.nSelectionMode, FALSE);
    SetBackColor(d.crBack, FALSE);
    SetGridBorder(d.nGridBorder, FALSE);
    SetNumberCols(d.nCols, FALSE);
    SetGridOption8(d.anOption[8], FALSE);
    SetGridOption9(d.anOption[9], FALSE);
    SetGridOption10(d.anOption[10], FALSE);
    SetGridOption11(d.anOption[11], FALSE);
    SetGridOption12(d.anOption[12], FALSE);
    SetFixedBackColor(d.crFixedBack, FALSE);
    SetGridOption14(d.anOption[14], FALSE);
    SetGridOption15(d.anOption[15], FALSE);
    SetFontName(d.strFontName.toUtf8().constData(), FALSE);
    SetGridOption17(d.anOption[17], FALSE);
    SetFontSize(d.nFontSize, FALSE);
    SetGridLineColor(d.crGridLine, FALSE);
    SetGridOption20(d.anOption[20], FALSE);
    SetGridOption21(d.anOption[21], FALSE);
    SetGridOption22(d.anOption[22], FALSE);
    SetPrintCaption(d.strPrintCaption.toUtf8().constData(), FALSE);
    SetGridOption24(d.anOption[24], FALSE);
    SetWidthUnits(d.nWidthUnits, FALSE);
    SetGridOption26(d.anOption[26], FALSE);
    SetNumberRows(d.nRows, FALSE);
    SetGridOption28(d.anOption[28], FALSE);
    SetGridOption29(d.anOption[29], FALSE);
    SetGridOption30(d.anOption[30], FALSE);
    SetGridOption31(d.anOption[31], FALSE);
    SetGridOption32(d.anOption[32], FALSE);
    SetGridOption33(d.anOption[33], FALSE);
    SetGridOption34(d.anOption[34], FALSE);
    SetGridOption35(d.anOption[35], FALSE);
}

void CGWGrid::OnCreateGrid()
{
    // A store is made only when none exists; either way, every sheet then gets the default cell
    // class's name.
    if (!m_pDataSource)
        CreateDefaultDataSource();
    // With no default class set, the sheets keep whatever default type they already have.
    if (m_pDefaultCellClass)
        SetDefaultCellType(m_pDefaultCellClass->m_lpszClassName, -1);
}

QWidget *CGWGrid::CreateGridWidget(QWidget *parent)
{
    // The Apply functions do nothing before the view exists, so they can only run after the
    // widgets are made.
    m_pWidget = CreateGridWidgets(parent);
    ApplyAppearance();
    ApplyLayout();
    return m_pWidget;
}

QWidget *CGWGrid::GetGridWidget() const
{
    return m_pWidget;
}

CGWGridView *CGWGrid::GetGridView() const
{
    return m_pView;
}

QWidget *CGWGrid::CreateGridWidgets(QWidget *parent)
{
    // The model comes from the view, and every index conversion in this file goes through it.
    m_pView = new CGWGridView(this, parent);
    m_pModel = m_pView->GridModel();
    return m_pView;
}

// --- Data source and sheets ------------------------------------------------------------------

void CGWGrid::CreateDefaultDataSource()
{
    // An open editor is closed first, because the cell it edits belongs to the store being
    // replaced.
    EndEditing();
    m_pDataSource = std::make_unique<CCellDataMap>();
    // The new store starts with a single sheet, so the layout and the sheet names are refreshed
    // for it.
    ApplyLayout();
    OnSheetNamesChanged();
}

void CGWGrid::ActivateSheet(int nSheet)
{
    EndEditing();
    // An invalid sheet, or no store, does nothing at all, not even the hook.
    if (!m_pDataSource || nSheet < 0 || nSheet >= m_pDataSource->GetSheetCount())
        return;
    // Activating the current sheet again skips the relayout but still calls OnSheetActivated.
    if (nSheet != m_pDataSource->GetCurrentSheet()) {
        m_pDataSource->SetCurrentSheet(nSheet);
        ApplyLayout();
    }
    OnSheetActivated(nSheet);
}

void CGWGrid::SetSheetName(int nSheet, LPCTSTR lpszName)
{
    if (!m_pDataSource)
        return;
    const QString name = FromUtf8(lpszName);
    // An unchanged name causes no OnSheetNamesChanged.
    if (m_pDataSource->GetSheetName(nSheet) == name)
        return;
    m_pDataSource->SetSheetName(nSheet, name);
    OnSheetNamesChanged();
}

// --- Layout ------------------------------------------------------------------------------------

void CGWGrid::SetNumberRows(int nRows, BOOL, int)
{
    // A negative count becomes 0.
    m_settings.nRows = std::max(0, nRows);
    ApplyLayout();
}

void CGWGrid::SetNumberCols(int nCols, BOOL, int)
{
    m_settings.nCols = std::max(0, nCols);
    ApplyLayout();
}

void CGWGrid::SetFixedRows(int nRows)
{
    m_settings.nFixedRows = std::max(0, nRows);
    ApplyLayout();
}

void CGWGrid::SetFixedCols(int nCols)
{
    m_settings.nFixedCols = std::max(0, nCols);
    ApplyLayout();
}

void CGWGrid::SetScrollOrigin(int nCol, int nRow)
{
    m_nScrollOriginCol = std::max(0, nCol);
    m_nScrollOriginRow = std::max(0, nRow);
    ApplyScrollOrigin();
}

// nUnits 0 means pixels; any other value counts characters. For example, 10 characters at an
// average character width of 7 give 70 pixels.
void CGWGrid::SetColWidth(int nCol, float fWidth, BOOL, int nUnits, int)
{
    // A column outside the current count is ignored, so widths must be set after SetNumberCols.
    if (nCol < 0 || nCol >= GetNumberCols())
        return;
    double pixels = fWidth;
    if (nUnits != 0) {
        const QFont font(m_settings.strFontName, m_settings.nFontSize);
        pixels *= QFontMetrics(font).averageCharWidth();
    }
    // NaN and negative widths give 0, which leaves the column at the view's default width.
    pixels = pixels > 0.0 ? std::min(pixels, kMaxColWidth) : 0.0;
    // The width list grows on demand; a column never given a width holds 0.
    if (m_colWidths.size() <= size_t(nCol))
        m_colWidths.resize(size_t(nCol) + 1, 0);
    // The width is rounded to the nearest pixel: 69.6 gives 70.
    m_colWidths[size_t(nCol)] = int(pixels + 0.5);
    ApplyColumnWidths();
}

void CGWGrid::ApplyLayout()
{
    if (!m_pView)
        return;
    // The model rebuilds its dimensions from the settings and the current sheet.
    m_pModel->Relayout();
    // Fixed rows are drawn by the horizontal header and fixed columns by the vertical one; with
    // none, that header is hidden.
    m_pView->horizontalHeader()->setVisible(GetFixedRows() > 0);
    m_pView->verticalHeader()->setVisible(GetFixedCols() > 0);
    ApplyColumnWidths();
    ApplyScrollOrigin();
}

void CGWGrid::ApplyColumnWidths()
{
    if (!m_pView)
        return;
    for (size_t i = 0; i < m_colWidths.size(); ++i) {
        const int col = int(i);
        const int width = m_colWidths[i];
        // Widths of columns beyond the current count stay in the list and apply once the count
        // grows.
        if (width <= 0 || col >= GetNumberCols())
            continue;
        // All fixed columns share the vertical header, so the last fixed column with a width sets
        // the header's width.
        if (col < GetFixedCols())
            m_pView->verticalHeader()->setFixedWidth(width);
        else
            m_pView->setColumnWidth(col - GetFixedCols(), width);
    }
}

void CGWGrid::ApplyScrollOrigin()
{
    if (!m_pView)
        return;
    // Rows and columns between the fixed ones and the origin cannot be scrolled to.
    for (int row = GetFixedRows(); row < GetNumberRows(); ++row) {
        // Rows before the origin are hidden. The loop stops at the first row from the origin on
        // that is already shown, so only rows whose state may change are visited. With one fixed
        // row and an origin of 3, grid rows 1 and 2 are hidden, and row 3, if already shown, ends
        // the loop.
        const bool hidden = row < m_nScrollOriginRow;
        if (!hidden && !m_pView->isRowHidden(row - GetFixedRows()))
            break;
        m_pView->setRowHidden(row - GetFixedRows(), hidden);
    }
    for (int col = GetFixedCols(); col < GetNumberCols(); ++col) {
        const bool hidden = col < m_nScrollOriginCol;
        if (!hidden && !m_pView->isColumnHidden(col - GetFixedCols()))
            break;
        m_pView->setColumnHidden(col - GetFixedCols(), hidden);
    }
}

void CGWGrid::ApplyAppearance()
{
    if (!m_pView)
        return;
    QFont font(m_settings.strFontName);
    // Clamping keeps a size of 0 or less, which QFont does not take as a point size, from reaching
    // the font.
    font.setPointSize(std::clamp(m_settings.nFontSize, 1, 1000));
    m_pView->setFont(font);
    // Rows are 4 pixels taller than a line of the font.
    m_pView->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);

    QPalette palette = m_pView->palette();
    palette.setColor(QPalette::Base, GWQColor(m_settings.crBack));
    m_pView->setPalette(palette);
    // The headers draw the fixed cells, so they take the fixed background colour.
    for (QHeaderView *header : {m_pView->horizontalHeader(), m_pView->verticalHeader()}) {
        QPalette headerPalette = header->palette();
        headerPalette.setColor(QPalette::Button, GWQColor(m_settings.crFixedBack));
        headerPalette.setColor(QPalette::Window, GWQColor(m_settings.crFixedBack));
        header->setPalette(headerPalette);
    }
    // Any nonzero border gives a box frame.
    m_pView->setFrameShape(m_settings.nGridBorder ? QFrame::Box : QFrame::NoFrame);
    // The repaint also brings in the grid-line colour, which the delegate reads at paint time.
    m_pView->viewport()->update();
}

// --- The 35 default properties -----------------------------------------------------------------

void CGWGrid::SetGridOption1(LPCTSTR lpszPath, BOOL, int)
{
    // This setter and every option setter below without an Apply call only store their value; the
    // view does not change.
    m_settings.strOption1 = FromUtf8(lpszPath);
}
void CGWGrid::SetAppendRow(int nAppend, BOOL, int)
{
    m_settings.nAppendRow = nAppend;
}
void CGWGrid::SetGridOption3(long n, BOOL, int)
{
    m_settings.anOption[3] = n;
}
void CGWGrid::SetSelectionMode(int nMode, BOOL, int)
{
    m_settings.nSelectionMode = nMode;
}

void CGWGrid::SetBackColor(COLORREF cr, BOOL, int)
{
    m_settings.crBack = cr;
    // Colour, border and font setters take effect at once when a view exists.
    ApplyAppearance();
}

void CGWGrid::SetGridBorder(int nBorder, BOOL, int)
{
    m_settings.nGridBorder = nBorder;
    ApplyAppearance();
}

void CGWGrid::SetGridOption8(long n, BOOL, int)
{
    m_settings.anOption[8] = n;
}
void CGWGrid::SetGridOption9(long n, BOOL, int)
{
    m_settings.anOption[9] = n;
}
void CGWGrid::SetGridOption10(long n, BOOL, int)
{
    m_settings.anOption[10] = n;
}
void CGWGrid::SetGridOption11(long n, BOOL, int)
{
    m_settings.anOption[11] = n;
}
void CGWGrid::SetGridOption12(long n, BOOL, int)
{
    m_settings.anOption[12] = n;
}

void CGWGrid::SetFixedBackColor(COLORREF cr, BOOL, int)
{
    m_settings.crFixedBack = cr;
    ApplyAppearance();
}

void CGWGrid::SetGridOption14(long n, BOOL, int)
{
    m_settings.anOption[14] = n;
}
void CGWGrid::SetGridOption15(long n, BOOL, int)
{
    m_settings.anOption[15] = n;
}

void CGWGrid::SetFontName(LPCTSTR lpszFace, BOOL, int)
{
    m_settings.strFontName = FromUtf8(lpszFace);
    ApplyAppearance();
}

void CGWGrid::SetGridOption17(long n, BOOL, int)
{
    m_settings.anOption[17] = n;
}

void CGWGrid::SetFontSize(int nPoints, BOOL, int)
{
    m_settings.nFontSize = nPoints;
    ApplyAppearance();
}

void CGWGrid::SetGridLineColor(COLORREF cr, BOOL, int)
{
    m_settings.crGridLine = cr;
    ApplyAppearance();
}

void CGWGrid::SetGridOption20(long n, BOOL, int)
{
    m_settings.anOption[20] = n;
}
void CGWGrid::SetGridOption21(long n, BOOL, int)
{
    m_settings.anOption[21] = n;
}
void CGWGrid::SetGridOption22(long n, BOOL, int)
{
    m_settings.anOption[22] = n;
}

void CGWGrid::SetPrintCaption(LPCTSTR lpszCaption, BOOL, int)
{
    m_settings.strPrintCaption = FromUtf8(lpszCaption);
}

void CGWGrid::SetGridOption24(long n, BOOL, int)
{
    m_settings.anOption[24] = n;
}
void CGWGrid::SetWidthUnits(int nUnits, BOOL, int)
{
    m_settings.nWidthUnits = nUnits;
}
void CGWGrid::SetGridOption26(long n, BOOL, int)
{
    m_settings.anOption[26] = n;
}
void CGWGrid::SetGridOption28(long n, BOOL, int)
{
    m_settings.anOption[28] = n;
}
void CGWGrid::SetGridOption29(long n, BOOL, int)
{
    m_settings.anOption[29] = n;
}
void CGWGrid::SetGridOption30(long n, BOOL, int)
{
    m_settings.anOption[30] = n;
}
void CGWGrid::SetGridOption31(long n, BOOL, int)
{
    m_settings.anOption[31] = n;
}
void CGWGrid::SetGridOption32(long n, BOOL, int)
{
    m_settings.anOption[32] = n;
}
void CGWGrid::SetGridOption33(long n, BOOL, int)
{
    m_settings.anOption[33] = n;
}
void CGWGrid::SetGridOption34(long n, BOOL, int)
{
    m_settings.anOption[34] = n;
}
void CGWGrid::SetGridOption35(long n, BOOL, int)
{
    m_settings.anOption[35] = n;
}

// --- Cell types, protection, formats ----------------------------------------------------------

BOOL CGWGrid::RegisterCellClass(const CRuntimeClass *pClass)
{
    // Null and classes not derived from the grid cell object are rejected.
    if (!pClass || !pClass->IsDerivedFrom(RUNTIME_CLASS(CGWGridCellObject)))
        return FALSE;
    for (const auto &cell : m_cellObjects) {
        // A class registered twice keeps its first object and still returns TRUE.
        if (cell->GetRuntimeClass() == pClass)
            return TRUE;
    }
    // CreateObject gives null for a class without dynamic creation, which counts as a failure.
    CObject *object = pClass->CreateObject();
    if (!object)
        return FALSE;
    // From here on the list owns the object. That one object serves every cell of its type.
    m_cellObjects.emplace_back(static_cast<CGWGridCellObject *>(object));
    return TRUE;
}

void CGWGrid::SetDefaultCellType(LPCTSTR lpszClassName, int nSheet)
{
    if (!m_pDataSource)
        return;
    const QString name = FromUtf8(lpszClassName);
    // -1 here names every sheet.
    if (nSheet != -1) {
        m_pDataSource->SetDefaultCellType(name, nSheet);
        return;
    }
    // Unlike in the store, where -1 means the current sheet, here every sheet gets the name.
    for (int sheet = 0; sheet < m_pDataSource->GetSheetCount(); ++sheet)
        m_pDataSource->SetDefaultCellType(name, sheet);
}

void CGWGrid::SetRowsCellType(int nFirstRow, int nLastRow, LPCTSTR lpszClassName, int nSheet)
{
    if (!m_pDataSource)
        return;
    const QString name = FromUtf8(lpszClassName);
    // Rows are clamped to the grid; an empty range, first after last, does nothing.
    nFirstRow = std::max(nFirstRow, 0);
    nLastRow = std::min(nLastRow, GetNumberRows() - 1);
    for (int row = nFirstRow; row <= nLastRow; ++row)
        m_pDataSource->SetRowCellType(row, name, nSheet);
}

// The column plays no part: a row's own type wins over the sheet default.
CGWGridCellObject *CGWGrid::GetCellObject(int nRow, int, int nSheet) const
{
    // Shared fallback for no store, or for a type name that matches no registered class.
    static CGWGridCellObject plainCell;
    if (!m_pDataSource)
        return &plainCell;
    QString name = m_pDataSource->GetRowCellType(nRow, nSheet);
    if (name.isEmpty())
        name = m_pDataSource->GetDefaultCellType(nSheet);
    for (const auto &cell : m_cellObjects) {
        if (name == QLatin1String(cell->GetRuntimeClass()->m_lpszClassName))
            return cell.get();
    }
    return &plainCell;
}

void CGWGrid::SetRowsReadOnly(int nFirstRow, int nLastRow, BOOL bReadOnly, int nSheet)
{
    if (!m_pDataSource)
        return;
    nFirstRow = std::max(nFirstRow, 0);
    nLastRow = std::min(nLastRow, GetNumberRows() - 1);
    for (int row = nFirstRow; row <= nLastRow; ++row)
        m_pDataSource->SetRowReadOnly(row, bReadOnly, nSheet);
}

BOOL CGWGrid::IsCellReadOnly(int nRow, int, int nSheet) const
{
    // Read-only is per row; the column is ignored, and without a store nothing is read-only.
    return m_pDataSource && m_pDataSource->IsRowReadOnly(nRow, nSheet);
}

// Asks the same bitmap hook the delegate paints with.
BOOL CGWGrid::IsPictureCell(int nRow, int nCol)
{
    if (!IsValidCell(nRow, nCol))
        return FALSE;
    RECT rcCell {0, 0, 0, 0};
    // Fixed cells, and every cell while there is no view, pass an empty rectangle.
    if (m_pView && nRow >= GetFixedRows() && nCol >= GetFixedCols())
        rcCell = GWRect(m_pView->visualRect(m_pModel->IndexOf(nRow, nCol)));
    return GetCellBitmap(nRow, nCol, GetCellObject(nRow, nCol), &rcCell) != nullptr;
}

void CGWGrid::SetRangeFormat(
    int nTopRow, int nLeftCol, int nBottomRow, int nRightCol, LPCTSTR lpszFormat, int nSheet)
{
    if (!m_pDataSource)
        return;
    const QString format = FromUtf8(lpszFormat);
    // The range is clamped to the grid, fixed rows and columns included.
    nTopRow = std::max(nTopRow, 0);
    nLeftCol = std::max(nLeftCol, 0);
    nBottomRow = std::min(nBottomRow, GetNumberRows() - 1);
    nRightCol = std::min(nRightCol, GetNumberCols() - 1);
    for (int row = nTopRow; row <= nBottomRow; ++row) {
        for (int col = nLeftCol; col <= nRightCol; ++col)
            m_pDataSource->SetCellFormat(row, col, format, nSheet);
    }
}

// --- Painting ------------------------------------------------------------------------------------

bool CGWGrid::IsValidCell(int nRow, int nCol) const
{
    // Grid coordinates count the fixed rows and columns, so row 0 is the first fixed row.
    return nRow >= 0 && nRow < GetNumberRows() && nCol >= 0 && nCol < GetNumberCols();
}

void CGWGrid::RedrawCell(int nRow, int nCol, BOOL)
{
    if (!m_pView || !IsValidCell(nRow, nCol))
        return;
    // Fixed cells live in the headers, and both headers are repainted whole.
    if (nRow < GetFixedRows() || nCol < GetFixedCols()) {
        m_pView->horizontalHeader()->viewport()->update();
        m_pView->verticalHeader()->viewport()->update();
        return;
    }
    // A body cell repaints only its own rectangle.
    m_pView->viewport()->update(m_pView->visualRect(m_pModel->IndexOf(nRow, nCol)));
}

void CGWGrid::RedrawColumns(int nFirstCol, int nLastCol, BOOL)
{
    if (!m_pView)
        return;
    // Fixed columns are skipped, and each remaining column is repainted over the viewport's full
    // height.
    nFirstCol = std::max(nFirstCol, GetFixedCols());
    nLastCol = std::min(nLastCol, GetNumberCols() - 1);
    const int height = m_pView->viewport()->height();
    for (int col = nFirstCol; col <= nLastCol; ++col) {
        const int modelCol = col - GetFixedCols();
        m_pView->viewport()->update(QRect(
            m_pView->columnViewportPosition(modelCol), 0, m_pView->columnWidth(modelCol), height));
    }
}

// --- Current cell, selection, editing ----------------------------------------------------------

BOOL CGWGrid::GetCurrentCell(int &nRow, int &nCol) const
{
    if (!m_pView)
        return FALSE;
    const QModelIndex current = m_pView->currentIndex();
    if (!current.isValid())
        return FALSE;
    // Converts the view's index back to grid coordinates, fixed rows and columns included.
    nRow = m_pModel->GridRow(current);
    nCol = m_pModel->GridCol(current);
    return TRUE;
}

BOOL CGWGrid::GetFirstSelectedRange(RECT &rcRange) const
{
    if (!m_pView)
        return FALSE;
    const QItemSelection selection = m_pView->selectionModel()->selection();
    if (selection.isEmpty())
        return FALSE;
    const QItemSelectionRange &r = selection.first();
    // The RECT is inclusive and in grid coordinates: view rows 0 to 2 under one fixed row give top
    // 1 and bottom 3.
    rcRange = RECT {LONG(r.left() + GetFixedCols()), LONG(r.top() + GetFixedRows()),
        LONG(r.right() + GetFixedCols()), LONG(r.bottom() + GetFixedRows())};
    return TRUE;
}

BOOL CGWGrid::CommitCellText(int nRow, int nCol, const QString &text)
{
    // FALSE means nothing was stored: no store, a cell outside the grid, or a read-only row.
    if (!m_pDataSource || !IsValidCell(nRow, nCol) || IsCellReadOnly(nRow, nCol))
        return FALSE;
    const QByteArray value = text.toUtf8();
    // The hook sees the text as UTF-8 and can still refuse it.
    if (!OnValidateCell(nRow, nCol, value.constData()))
        return FALSE;
    // The row's cell object turns the text into a value, and it is written to the current sheet.
    m_pDataSource->SetCellValue(nRow, nCol, GetCellObject(nRow, nCol)->ValueFromInput(text));
    RedrawCell(nRow, nCol);
    return TRUE;
}

void CGWGrid::EndEditing()
{
    if (m_pView)
        m_pView->EndEditing();
}

void CGWGrid::RunMenuCommand(UINT nID)
{
    // The explicit target comes first, then the default one; with neither, the command is dropped.
    CCmdTarget *target = m_pMenuTarget ? m_pMenuTarget : DefaultMenuCommandTarget();
    if (!target)
        return;
    // A live window gets a WM_COMMAND with notification code 0 and no control handle. Any other
    // target, or a window whose handle is gone, gets OnCmdMsg directly.
    if (auto *wnd = dynamic_cast<CWnd *>(target); wnd && IsWindow(wnd->m_hWnd)) {
        wnd->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0);
        return;
    }
    target->OnCmdMsg(nID, CN_COMMAND, nullptr);
}

// --- Hooks: the kit's own handling
// ----------------------------------------------------------------

void CGWGrid::OnSelChange(int *, int *, const RECT &, int) { }
// Default hooks: they do nothing, accept every value and supply no bitmap.
void CGWGrid::OnCurrentCellChanged(int, int) { }
void CGWGrid::OnSheetActivated(int) { }
void CGWGrid::OnCellClicked(int, UINT, int, int, CGWGridCellObject *) { }
void CGWGrid::OnCellControlActivating(int, int, CGWGridCellObject *, WPARAM, LPARAM) { }
void CGWGrid::OnCellControlActivated(int, int, CGWGridCellObject *, WPARAM, LPARAM) { }
BOOL CGWGrid::OnValidateCell(int, int, LPCTSTR)
{
    return TRUE;
}
CBitmap *CGWGrid::GetCellBitmap(int, int, CGWGridCellObject *, const RECT *)
{
    return nullptr;
}
