#pragma once
// The plain widget of a window that has no widget of its own: it turns Qt's events into the
// window's messages, so that the window's procedure (and through it the attached object's
// message map) sees paints, mouse moves and the close box.

#include "platform/types.h"

#include <QWidget>

class WndWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WndWidget(HWND hWnd, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    HWND hwnd() const { return m_hWnd; }
    // The window this widget shows; null once the window's record is gone (no more messages).
    void setHwnd(HWND hWnd) { m_hWnd = hWnd; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // The close box sends WM_CLOSE; whether the window goes is the procedure's decision.
    void closeEvent(QCloseEvent *event) override;

private:
    HWND m_hWnd;
};

// The key and button state of a mouse message (MK_*) from a Qt event's state.
UINT AfxMouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
