#pragma once
// The grid's table view. It turns the user's input into the grid's hooks: the selection
// report when a click, a drag or a key sets or extends the selection (also a key that an
// in-place editor passes on as a move), the current-cell report after it, click reports on
// release, the editor reports around an in-place edit. With the focus it takes every key
// (Enter and Esc included), so none reaches a dialog's buttons.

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

    CGWGrid *m_pGrid;
    CGWGridModel *m_pModel;
    QMenu *m_pMenu = nullptr;
    QPointer<QWidget> m_pEditor;
    QPersistentModelIndex m_editorCreatedFor;
    EditTrigger m_editTrigger = NoEditTriggers;
};
