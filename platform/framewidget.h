#pragma once
// The widget of a frame window: a main window that turns its close box into WM_CLOSE (the
// frame decides whether it goes) and keeps the status bar free of temporary messages.

#include "platform/types.h"

#include <QMainWindow>

class FrameWidget : public QMainWindow
{
    Q_OBJECT
public:
    FrameWidget();
    void setWindow(HWND hWnd) { m_hWnd = hWnd; }
    // No popup menu of bars: nothing but the frame decides which bars show.
    QMenu *createPopupMenu() override { return nullptr; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    HWND m_hWnd = nullptr;
};
