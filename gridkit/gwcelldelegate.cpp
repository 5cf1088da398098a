#include "gridkit/gwcelldelegate.h"

#include "gridkit/gwgrid.h"
#include "gridkit/gwgridmodel.h"
#include "gridkit/gwgridview.h"
#include "gridkit/gwqtconvert.h"

#include <QPainter>

CGWCellDelegate::CGWCellDelegate(CGWGrid *pGrid, CGWGridView *pView)
    : QStyledItemDelegate(pView)
    , m_pGrid(pGrid)
    , m_pView(pView)
{ }

void CGWCellDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);

    const CGWGridModel *model = m_pView->GridModel();
    const int row = model->GridRow(index);
    const int col = model->GridCol(index);
    const RECT rcCell = GWRect(option.rect);
    m_pGrid->GetCellBitmap(row, col, m_pGrid->GetCellObject(row, col), &rcCell);

    // The view's own grid is off: each cell draws its right and bottom line.
    painter->save();
    painter->setPen(GWQColor(m_pGrid->GetSettings().crGridLine));
    const QRect &r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

QWidget *CGWCellDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    m_pView->EditorCreating(index, editor);
    return editor;
}
