/*
 * Each cell is painted in three layers: the default item painting, then the bitmap the grid's hook
 * returns, then the cell's right and bottom grid lines. The base delegate creates each editor, and
 * the view is told about it before it is returned. Key presses reaching an editor are offered to
 * the view first.
 */
#include "gridkit/gwcelldelegate.h"

#include "gridkit/gwgrid.h"
#include "gridkit/gwgridmodel.h"
#include "gridkit/gwgridview.h"
#include "gridkit/gwqtconvert.h"
#include "platform/bitmap.h"

#include <QKeyEvent>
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
    // The hook receives the cell rectangle converted to a platform RECT.
    const RECT rcCell = GWRect(option.rect);
    if (const CBitmap *bitmap
        = m_pGrid->GetCellBitmap(row, col, m_pGrid->GetCellObject(row, col), &rcCell)) {
        const QImage &image = bitmap->image();
        // The bitmap keeps its own size. A larger image centred on the cell spills past its edges,
        // and the clip cuts that part off.
        QRect target(QPoint(0, 0), image.size());
        target.moveCenter(option.rect.center());
        // save and restore keep the clip from reaching later painting.
        painter->save();
        painter->setClipRect(option.rect);
        painter->drawImage(target.topLeft(), image);
        painter->restore();
    }

    // The view's own grid is off: each cell draws its right and bottom line.
    painter->save();
    // The colour is read from the settings at every paint, so a changed grid-line colour shows at
    // the next repaint.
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

bool CGWCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    // A true return from the view swallows the key, and the editor never sees it.
    if (editor && event->type() == QEvent::KeyPress
        && m_pView->EditorKeyPress(editor, static_cast<QKeyEvent *>(event)))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}
