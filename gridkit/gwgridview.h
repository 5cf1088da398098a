#pragma once
// The grid's table view. It turns the user's input into the grid's hooks: the selection
// report when a click, a drag or a key sets or extends the selection (also a key that an
// in-place editor passes on as a move), the current-cell report after it, click reports on
// release, the editor reports around an in-place edit. With the focus it takes every key
// (Enter and Esc included), so none reaches a dialog's buttons.
//
// An in-place edit begun by typing into a cell (or opened by Tab as an entry moves on) is a
// quick entry: any arrow key stores the text as Enter does and moves the current cell that
// way. An edit begun with a double-click or F2 keeps Left, Right, Home and End for the text
// cursor; Up and Down store and move in both. Pasting a block of cells into an open editor
// ends the edit and pastes the block into the grid, as the grid's own paste does; a single
// value goes into the editor's text.

#include <QPointer>
#include <QTableView>

class CGWGrid;
class CGWGridModel;
class QMenu;

class CGWGridView : public QTableView
{
    Q_OBJECT

public:
    CGWGridView(CGWGrid *pGrid, QWidget *parent);

    CGWGridModel *GridModel() const { return m_pModel; }
    // Stores the text of an edit under way and closes its editor.
    void EndEditing();
    // Called by the cell delegate just before it creates an in-place editor.
    void EditorCreating(const QModelIndex &index, QWidget *pEditor);
    // A key pressed in an in-place editor, before the editor sees it: TRUE when the grid
    // took it (a key that ends the edit, or a paste of a block of cells).
    bool EditorKeyPress(QWidget *pEditor, QKeyEvent *e);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *e) override;
    // Tab in an in-place editor moves the current cell from here, past keyPressEvent.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyboardSearch(const QString &) override { }

private:
    struct SelectionState
    {
        QPersistentModelIndex current;
        QItemSelection selection;
    };
    SelectionState Snapshot() const;
    // Reports the selection (always when bSet, else when it changed) and a moved current cell.
    void ReportSelection(const SelectionState &before, bool bSet);
    void ReportClick(int nKind, QMouseEvent *e);
    void ShowRightButtonMenu(const QPoint &globalPos);
    bool HandleEditKey(QKeyEvent *e);
    // Stores the editor's text as Enter does and closes it.
    void CommitAndCloseEditor(QWidget *pEditor);

    CGWGrid *m_pGrid;
    CGWGridModel *m_pModel;
    QMenu *m_pMenu = nullptr;
    QPointer<QWidget> m_pEditor;
    QPersistentModelIndex m_editorCreatedFor;
    EditTrigger m_editTrigger = NoEditTriggers;
};
