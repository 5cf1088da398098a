/*
 * Opens a painter on a window's widget and wraps it in a CDC with the extents of that widget's
 * screen.
 */
#include "platform/paintdc.h"

#include "platform/wnd.h"

#include <QGuiApplication>
#include <QWidget>

paintdc_detail::PainterHolder::PainterHolder(QWidget *widget)
    : m_paintPainter(widget)
{ }

namespace {
const QScreen *screenOf(const CWnd *pWnd)
{
    const QWidget *widget = pWnd ? pWnd->GetWidget() : nullptr;
    const QScreen *screen = widget ? widget->screen() : nullptr;
    // A null window or widget, or one with no screen, falls back to the primary screen.
    return screen ? screen : QGuiApplication::primaryScreen();
}
} // namespace

CPaintDC::CPaintDC(CWnd *pWnd)
    : PainterHolder(pWnd ? pWnd->GetWidget() : nullptr)
    , CDC(&m_paintPainter, CDC::ScreenExtents(screenOf(pWnd)))
{ }
