#pragma once
// The surface of a window's paint: a CDC over a painter on the window's widget, with the
// screen's extents. Made only while the widget handles its paint event (WM_PAINT).

#include "platform/dc.h"

#include <QPainter>

class CWnd;

namespace paintdc_detail {
// Holds the painter so that it exists before the CDC that draws through it.
struct PainterHolder
{
    explicit PainterHolder(QWidget *widget);
    QPainter m_paintPainter;
};
} // namespace paintdc_detail

class CPaintDC : private paintdc_detail::PainterHolder, public CDC
{
public:
    explicit CPaintDC(CWnd *pWnd);
};
