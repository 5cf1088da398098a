/*
 * Wraps each input that can move the current cell or the selection between Snapshot and
 * ReportSelection, so the grid hears of the change once, after Qt has applied it. In-place editing
 * runs across edit, EditorCreating (reached from the delegate during QTableView::edit) and
 * closeEditor. edit stores the trigger first, EditorCreating records the editor and its index, and
 * edit reports activation only when an editor was made during that call. Edit keys and the
 * right-button menu's commands go to the grid.
 */
#include "gridkit/gwgridview.h"

#include "gridkit/gwcelldelegate.h"
#include "gridkit/gwgrid.h"
#include "gridkit/gwgridmodel.h"
#include "platform/commandids.h"
#include "platform/wndwidget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

CGWGridView::CGWGridView(CGWGrid *pGrid, QWidget *parent)
    : QTableView(parent)
    , m_pGrid(pGrid)
    , m_pModel(new CGWGridModel(pGrid, this))
{
    setModel(m_pModel);
    setItemDelegate(new CGWCellDelegate(pGrid, this));
    setShowGrid(false);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    // Column widths are the grid's to set, down to a narrow symbol column.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);

    m_pMenu = new QMenu(this);
    const struct
    {
        const char *text;
        UINT id;
    } items[] = {{"Cu&t\tCtrl+X", ID_EDIT_CUT}, {"&Copy\tCtrl+C", ID_EDIT_COPY},
        {"&Paste\tCtrl+V", ID_EDIT_PASTE}, {"C&lear", ID_EDIT_CLEAR}};
    for (const auto &item : items) {
        // Each action captures its own id by value, so the four lambdas stay distinct after the
        // loop.
        const UINT id = item.id;
        connect(m_pMenu->addAction(QString::fromUtf8(item.text)), &QAction::triggered, this,
            [this, id] { m_pGrid->RunMenuCommand(id); });
    }
}

CGWGridView::SelectionState CGWGridView::Snapshot() const
{
    // A persistent index keeps the earlier current cell valid even if the model changes or resets
    // during the event.
    return {QPersistentModelIndex(currentIndex()), selectionModel()->selection()};
}

void CGWGridView::ReportSelection(const SelectionState &before, bool bSet)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const QItemSelection selection = selectionModel()->selection();
    const bool moved = QModelIndex(before.current) != current;
    // A key, a drag or a closed editor that changed neither the current cell nor the selection
    // reports nothing; a click (bSet) reports even then.
    if (!bSet && !moved && selection == before.selection)
        return;

    int row = m_pModel->GridRow(current);
    int col = m_pModel->GridCol(current);
    // The range reported is the one that holds the current cell (the one being set or
    // extended), the last of them when several do.
    int rangeIndex = 0;
    // When no selection range contains the current cell, the range is that cell alone and its
    // index is 0.
    RECT range {col, row, col, row};
    for (int i = 0; i < selection.size(); ++i) {
        const QItemSelectionRange &r = selection.at(i);
        if (!r.contains(current))
            continue;
        rangeIndex = i;
        // A model range of rows 0 to 2 in column 1, with one fixed row and column, becomes RECT
        // {2, 1, 2, 3} in grid coordinates (left, top, right, bottom).
        range = RECT {LONG(r.left() + m_pGrid->GetFixedCols()),
            LONG(r.top() + m_pGrid->GetFixedRows()), LONG(r.right() + m_pGrid->GetFixedCols()),
            LONG(r.bottom() + m_pGrid->GetFixedRows())};
    }
    // OnSelChange takes row and col by pointer and may change them, so the current cell is copied
    // for the current-cell report.
    const int currentRow = row;
    const int currentCol = col;
    m_pGrid->OnSelChange(&row, &col, range, rangeIndex);
    if (moved)
        m_pGrid->OnCurrentCellChanged(currentRow, currentCol);
}

bool CGWGridView::event(QEvent *e)
{
    // Shortcuts of the window around (a dialog's, a frame's) do not take keys from the grid.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(e);
        // Accepting the override makes Qt deliver the key to keyPressEvent instead of firing a
        // shortcut; only Alt combinations still reach the window's shortcuts.
        if (!(key->modifiers() & Qt::AltModifier)) {
            e->accept();
            return true;
        }
    }
    return QTableView::event(e);
}

bool CGWGridView::HandleEditKey(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Copy))
        m_pGrid->EditCopy();
    else if (e->matches(QKeySequence::Cut))
        m_pGrid->EditCut();
    else if (e->matches(QKeySequence::Paste))
        m_pGrid->EditPaste();
    else if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier)
        m_pGrid->EditClear();
    else
        return false;
    return true;
}

void CGWGridView::keyPressEvent(QKeyEvent *e)
{
    if (!HandleEditKey(e)) {
        const SelectionState before = Snapshot();
        QTableView::keyPressEvent(e);
        ReportSelection(before, false);
    }
    // Accepted even when unused, so no key travels on to the parent window.
    e->accept();
}

void CGWGridView::mousePressEvent(QMouseEvent *e)
{
    const QModelIndex index = indexAt(e->position().toPoint());
    if (e->button() == Qt::RightButton && index.isValid()) {
        // The right-button menu acts where the user clicked: a cell outside the selection
        // first becomes the current cell and the selection, reported as a left click reports
        // it; a click inside the selection keeps it for the menu's commands.
        setFocus(Qt::MouseFocusReason);
        if (!selectionModel()->isSelected(index)) {
            const SelectionState before = Snapshot();
            // ClearAndSelect makes the clicked cell the current cell and the only selected one.
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            ReportSelection(before, true);
        }
        e->accept();
        return;
    }
    // Only the left button sets the selection.
    if (e->button() != Qt::LeftButton || !index.isValid()) {
        setFocus(Qt::MouseFocusReason);
        e->accept();
        return;
    }
    const SelectionState before = Snapshot();
    QTableView::mousePressEvent(e);
    ReportSelection(before, true);
}

void CGWGridView::mouseMoveEvent(QMouseEvent *e)
{
    // Moves without the left button held cannot change the selection, so nothing is reported.
    if (!(e->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(e);
        return;
    }
    const SelectionState before = Snapshot();
    QTableView::mouseMoveEvent(e);
    ReportSelection(before, false);
}

void CGWGridView::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        QTableView::mouseReleaseEvent(e);
        // The base release runs first, so the click is reported after Qt has finished handling the
        // release.
        ReportClick(GW_CLICK_LEFT, e);
    } else if (e->button() == Qt::RightButton) {
        e->accept();
        ReportClick(GW_CLICK_RIGHT, e);
        // A right release below or beside the cells reports nothing and shows no menu.
        if (indexAt(e->position().toPoint()).isValid())
            ShowRightButtonMenu(e->globalPosition().toPoint());
    } else {
        e->accept();
    }
}

void CGWGridView::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        // A non-left double click goes through mousePressEvent's rules, so it cannot start an
        // edit.
        mousePressEvent(e);
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}

void CGWGridView::ReportClick(int nKind, QMouseEvent *e)
{
    const QModelIndex index = indexAt(e->position().toPoint());
    if (!index.isValid())
        return;
    const int row = m_pModel->GridRow(index);
    const int col = m_pModel->GridCol(index);
    m_pGrid->OnCellClicked(nKind, AfxMouseKeyFlags(e->buttons(), e->modifiers()), row, col,
        m_pGrid->GetCellObject(row, col));
}

void CGWGridView::ShowRightButtonMenu(const QPoint &globalPos)
{
    m_pMenu->popup(globalPos);
}

bool CGWGridView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *e)
{
    m_editTrigger = trigger;
    // Cleared before the call, so only an editor created during this call leads to the activated
    // report.
    m_editorCreatedFor = QPersistentModelIndex();
    const bool editing = QTableView::edit(index, trigger, e);
    // m_pEditor is a QPointer, so an editor already destroyed reads as null and nothing is
    // reported.
    if (m_editorCreatedFor.isValid() && m_pEditor) {
        const QModelIndex created = m_editorCreatedFor;
        m_editorCreatedFor = QPersistentModelIndex();
        const int row = m_pModel->GridRow(created);
        const int col = m_pModel->GridCol(created);
        m_pGrid->OnCellControlActivated(
            row, col, m_pGrid->GetCellObject(row, col), WPARAM(trigger), 0);
    }
    return editing;
}

void CGWGridView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const SelectionState before = Snapshot();
    QTableView::closeEditor(editor, hint);
    ReportSelection(before, false);
}

void CGWGridView::EditorCreating(const QModelIndex &index, QWidget *pEditor)
{
    const int row = m_pModel->GridRow(index);
    const int col = m_pModel->GridCol(index);
    // Activating is reported before the editor is recorded, with the trigger that edit stored.
    m_pGrid->OnCellControlActivating(
        row, col, m_pGrid->GetCellObject(row, col), WPARAM(m_editTrigger), 0);
    m_pEditor = pEditor;
    m_editorCreatedFor = QPersistentModelIndex(index);
}

void CGWGridView::EndEditing()
{
    // Does nothing unless an editor is open.
    if (state() != EditingState || !m_pEditor)
        return;
    CommitAndCloseEditor(m_pEditor);
}

void CGWGridView::CommitAndCloseEditor(QWidget *pEditor)
{
    commitData(pEditor);
    closeEditor(pEditor, QAbstractItemDelegate::SubmitModelCache);
}

bool CGWGridView::EditorKeyPress(QWidget *pEditor, QKeyEvent *e)
{
    // When EditPasteFromEditor returns FALSE the key goes on to the editor, which pastes into its
    // own text.
    if (e->matches(QKeySequence::Paste))
        return m_pGrid->EditPasteFromEditor() != FALSE;
    const int key = e->key();
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    // After AnyKeyPressed, Left stores the text and moves the current cell left; after F2
    // (EditKeyPressed) Left returns false and moves the text cursor.
    const bool editsText = m_editTrigger == DoubleClicked || m_editTrigger == EditKeyPressed;
    if (!vertical && !(horizontal && !editsText))
        return false;
    CommitAndCloseEditor(pEditor);
    // Replayed on the view after the editor closes, so it moves the current cell and reports the
    // selection as any arrow key does.
    keyPressEvent(e);
    return true;
}
