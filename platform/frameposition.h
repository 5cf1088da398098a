#pragma once
// Where a pop-up window goes on the screen. A window's creation position is that of its
// outer frame, title bar included, as the window manager draws it; without a window manager
// the frame is the window itself.

#include <QPoint>

class QWidget;

// Puts the top-level widget's outer frame at the screen position, from the moment it is
// first shown; a widget shown already is left where it is.
void AfxPlaceFrameAt(QWidget *pWindow, QPoint position);
