// The grid's clipboard and Edit commands.

#include "gridkit/gwgrid.h"

#include "gridkit/gwcliptext.h"
#include "gridkit/gwdatasource.h"
#include "gridkit/gwgridcellobject.h"
#include "gridkit/gwgridview.h"
#include "gridkit/gwpastereport.h"
#include "platform/msgbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace {

// Qt's clipboard exists once the application does; its writes and reads report no failure.
QClipboard *OpenClipboard()
{
    // Qt has a clipboard only once an application object exists; without one the user is told and
    // every caller stops on the null result.
    QClipboard *clipboard = QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard)
        AfxMessageBox("Cannot open the Clipboard", MB_OK | MB_ICONEXCLAMATION);
    return clipboard;
}

int RangeRows(const RECT &rc)
{
    // Bounds are inclusive, so rows 2 to 4 give 3.
    return int(rc.bottom - rc.top + 1);
}
int RangeCols(const RECT &rc)
{
    return int(rc.right - rc.left + 1);
}

// What Copy and Cut take: the first selected range, else the current cell alone. FALSE when
// the grid has neither.
bool CopiedRange(const CGWGrid &grid, RECT &range)
{
    if (grid.GetFirstSelectedRange(range))
        return true;
    int row = 0;
    int col = 0;
    if (!grid.GetCurrentCell(row, col))
        return false;
    // RECT runs left, top, right, bottom, so the column fills left and right and the row fills top
    // and bottom: a one-cell range.
    range = RECT {col, row, col, row};
    return true;
}

} // namespace

void CGWGrid::EditCopy()
{
    RECT range;
    if (!CopiedRange(*this, range))
        return;
    QClipboard *clipboard = OpenClipboard();
    if (!clipboard || !m_pDataSource)
        return;
    // GWJoinClipRows passes offsets within the range, and the lambda adds the range's corner: with
    // top 5 and left 2, offset (1, 0) reads cell (6, 2).
    clipboard->setText(GWJoinClipRows(RangeRows(range), RangeCols(range), [&](int row, int col) {
        // Every digit of a number, not the few that its format shows: copied cells pasted
        // back, here or through a spreadsheet, hold the same values.
        return m_pDataSource->GetCellInputText(int(range.top) + row, int(range.left) + col);
    }));
}

void CGWGrid::EditCut()
{
    RECT range;
    if (!CopiedRange(*this, range))
        return;
    // Nothing is cleared unless the clipboard could take the cells.
    if (!OpenClipboard())
        return;
    // EditCopy works out the same range again, because the selection has not changed in between.
    EditCopy();
    // Read-only cells are copied but keep their values, since ClearRange skips them.
    ClearRange(range);
}

void CGWGrid::EditClear()
{
    if (!m_pView)
        return;
    // The view's selection counts from the first non-fixed row and column, so the fixed counts are
    // added below: with one fixed row and one fixed column, view cell (0, 0) is grid cell (1, 1).
    const QItemSelection selection = m_pView->selectionModel()->selection();
    if (selection.isEmpty()) {
        int row = 0;
        int col = 0;
        if (GetCurrentCell(row, col))
            ClearRange(RECT {col, row, col, row});
        return;
    }
    for (const QItemSelectionRange &r : selection) {
        ClearRange(RECT {LONG(r.left() + GetFixedCols()), LONG(r.top() + GetFixedRows()),
            LONG(r.right() + GetFixedCols()), LONG(r.bottom() + GetFixedRows())});
    }
}

void CGWGrid::ClearRange(const RECT &rcRange)
{
    if (!m_pDataSource)
        return;
    for (int row = int(rcRange.top); row <= int(rcRange.bottom); ++row) {
        for (int col = int(rcRange.left); col <= int(rcRange.right); ++col) {
            // Cells outside the grid are skipped, because a view range offset by the fixed counts
            // may run past them.
            if (IsValidCell(row, col) && !IsCellReadOnly(row, col))
                m_pDataSource->SetCellValue(row, col, CGWCellValue());
        }
    }
    if (m_pView)
        m_pView->viewport()->update();
}

void CGWGrid::EditPaste()
{
    int row = 0;
    int col = 0;
    // The current cell is the paste's anchor when nothing is selected, so without one nothing is
    // pasted.
    if (!m_pDataSource || !GetCurrentCell(row, col))
        return;
    QClipboard *clipboard = OpenClipboard();
    if (!clipboard)
        return;
    PasteText(clipboard->text());
}

BOOL CGWGrid::EditPasteFromEditor()
{
    QClipboard *clipboard = OpenClipboard();
    // TRUE here keeps the editor from also taking the key as text, even though nothing was pasted.
    if (!clipboard)
        return TRUE;
    const QString text = clipboard->text();
    const CGWClipText clip(text);
    if (clip.RowCount() < 2 && clip.ColCount() < 2)
        return FALSE;
    // The edit is ended first, so its text is stored before the paste writes the current cell; the
    // pasted value is what remains.
    EndEditing();
    int row = 0;
    int col = 0;
    if (m_pDataSource && GetCurrentCell(row, col))
        PasteText(text);
    return TRUE;
}

void CGWGrid::PasteText(const QString &text)
{
    if (text.isEmpty())
        return;
    const CGWClipText clip(text);
    int nRows = clip.RowCount();
    int nCols = clip.ColCount();
    int top = 0;
    int left = 0;
    // The result is ignored because both callers have already checked that a current cell exists.
    GetCurrentCell(top, left);

    RECT range;
    if (GetFirstSelectedRange(range)) {
        top = int(range.top);
        left = int(range.left);
        // For a 3x4 clipboard and a 2x2 selection, Yes pastes 2x2, No pastes all 3x4 from the
        // selection's corner, and Cancel pastes nothing.
        if (RangeRows(range) < nRows || RangeCols(range) < nCols) {
            switch (AfxMessageBox("The dimensions of the data on the clipboard is larger than "
                                  "the selected region. Truncate clipboard data?",
                MB_YESNOCANCEL | MB_ICONQUESTION)) {
            case IDYES:
                nRows = std::min(nRows, RangeRows(range));
                nCols = std::min(nCols, RangeCols(range));
                break;
            case IDNO:
                break;
            default:
                return;
            }
        }
    }

    // Nothing is written beyond the grid's last row or column, nor into a read-only cell;
    // what falls there is counted and reported, so that no pasted value vanishes unsaid.
    const int fitRows = std::min(nRows, GetNumberRows() - top);
    const int fitCols = std::min(nCols, GetNumberCols() - left);
    CGWPasteLoss loss;
    clip.ForEachRow(nRows, [&](int textRow, const QList<QStringView> &cells) {
        const int textCols = std::min(nCols, int(cells.size()));
        if (textRow >= fitRows) {
            const auto first = cells.cbegin();
            if (std::any_of(first, first + textCols, [](QStringView c) { return !c.isEmpty(); }))
                ++loss.nLinesOutside;
            return;
        }
        const int row = top + textRow;
        for (int textCol = 0; textCol < nCols; ++textCol) {
            // A cell past the end of a short line is pasted as empty text, which the plain cell
            // class turns into the empty value, clearing that cell.
            const QStringView cellText = textCol < textCols ? cells.at(textCol) : QStringView();
            if (textCol >= fitCols) {
                // Only non-empty values count as lost, so blank cells falling outside the grid go
                // unreported.
                loss.nValuesOutside += cellText.isEmpty() ? 0 : 1;
                continue;
            }
            const int col = left + textCol;
            if (IsCellReadOnly(row, col)) {
                loss.nValuesReadOnly += cellText.isEmpty() ? 0 : 1;
                continue;
            }
            // The cell's own class turns the text into the stored value.
            m_pDataSource->SetCellValue(
                row, col, GetCellObject(row, col)->ValueFromInput(cellText.toString()));
        }
    });
    if (m_pView)
        m_pView->viewport()->update();
    const std::string message = GWPasteLossMessage(loss);
    // An empty message means there is nothing to report, so no box is shown.
    if (!message.empty())
        AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
}
