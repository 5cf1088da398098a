#pragma once
// Draws a grid cell (text, the bitmap the grid's hook supplies, the grid lines in the grid's
// colour), creates its in-place editor and lets the view see the editor's keys first.

#include <QStyledItemDelegate>

class CGWGrid;
class CGWGridView;

class CGWCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CGWCellDelegate(CGWGrid *pGrid, CGWGridView *pView);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    CGWGrid *m_pGrid;
    CGWGridView *m_pView;
};
