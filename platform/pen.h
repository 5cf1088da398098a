#pragma once
// Pens: solid lines of a width in logical units and a colour.

#include "platform/gdiobject.h"

constexpr int PS_SOLID = 0;

class CPen : public CGdiObject
{
public:
    CPen() = default;
    ~CPen() { DeleteObject(); }

    // Only the solid style is drawn. The width is in logical units of the surface the pen is
    // selected into; 0 (and anything that maps below one device pixel) draws one pixel wide.
    BOOL CreatePen(int penStyle, int width, COLORREF color);

    // Layer accessors (valid while created).
    int style() const { return m_style; }
    int width() const { return m_width; }
    COLORREF color() const { return m_color; }

private:
    int m_style = PS_SOLID;
    int m_width = 0;
    COLORREF m_color = 0;
};
