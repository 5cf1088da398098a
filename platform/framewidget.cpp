#include "platform/framewidget.h"

#include "platform/wnd.h"

#include <QCloseEvent>

FrameWidget::FrameWidget() = default;

bool FrameWidget::event(QEvent *event)
{
    // Menu items and toolbar buttons announce their status tips here; the status bar shows
    // only what its owner writes into its panes.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void FrameWidget::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (IsWindow(m_hWnd))
        ::SendMessage(m_hWnd, WM_CLOSE);
}
