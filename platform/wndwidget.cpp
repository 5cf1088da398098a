/*
 * Forwards a Qt widget's paints, mouse moves and close requests to the window handle it was built
 * with, as synchronous WM_PAINT, WM_MOUSEMOVE and WM_CLOSE messages. Every handler does nothing
 * while the handle is null. A mouse move carries the MK_* state in wParam and the position,
 * clamped to 16 bits, in lParam.
 */
#include "platform/wndwidget.h"

#include "platform/wnd.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <cmath>

WndWidget::WndWidget(HWND hWnd, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_hWnd(hWnd)
{
    // Moves arrive without a button held, as the framework's WM_MOUSEMOVE does.
    setMouseTracking(true);
}

void WndWidget::paintEvent(QPaintEvent *)
{
    if (m_hWnd)
        ::SendMessage(m_hWnd, WM_PAINT);
}

UINT AfxMouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

namespace {
// A coordinate as the 16-bit field of lParam carries it.
int clampToWord(double v)
{
    // Written as a negated comparison so that a NaN coordinate also lands here and becomes -32768.
    if (!(v > -32768.0))
        return -32768;
    if (v > 32767.0)
        return 32767;
    // Floor rather than truncation, so -0.5 maps to -1 and not to 0.
    return int(std::floor(v));
}
} // namespace

void WndWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_hWnd)
        return;
    const QPointF pos = event->position();
    ::SendMessage(m_hWnd, WM_MOUSEMOVE, AfxMouseKeyFlags(event->buttons(), event->modifiers()),
        MAKELPARAM(clampToWord(pos.x()), clampToWord(pos.y())));
}

void WndWidget::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (m_hWnd)
        ::SendMessage(m_hWnd, WM_CLOSE);
}
