#pragma once
// The one place where logical coordinates of a drawing surface become device coordinates and
// back. A mapping mode is data: a window extent (logical units) and a viewport extent
// (device units) with the origins at 0, so that device = logical * viewport / window.
//
// MM_TEXT: one logical unit is one device pixel, y grows downward (extents 1, 1).
// MM_HIMETRIC: one logical unit is 0.01 mm, y grows upward. The window extent is the
// device's size in 0.01 mm (a screen's at its logical resolution, see CDC::ScreenExtents)
// and the viewport extent its size in device pixels with the height negative, which turns
// the y axis over without turning text upside down.
//
// Every conversion is integer arithmetic on 64 bits, rounded to the nearest unit (halves
// away from zero) and saturated to the 32-bit range, so no coordinate can overflow.

#include "platform/types.h"

constexpr int MM_TEXT = 1;
constexpr int MM_HIMETRIC = 3;

// What a surface knows about its device: its size in device pixels and in 0.01 mm.
struct DeviceExtents
{
    CSize pixels;
    CSize hundredthsOfMm;
};

// a * b / c rounded to nearest, halves away from zero, saturated to the int32 range;
// 0 when c is 0.
LONG ScaleRounded(LONG a, LONG b, LONG c);

class Mapping
{
public:
    Mapping() = default;
    // Sets the mode's extents from the device; unknown modes fall back to MM_TEXT.
    void setMode(int mode, const DeviceExtents &device);
    int mode() const { return m_mode; }

    CSize windowExt() const { return m_window; }
    CSize viewportExt() const { return m_viewport; }

    POINT toDevice(POINT logical) const;
    POINT toLogical(POINT device) const;
    // Lengths without direction (pen widths, font heights, text extents).
    LONG lengthToDeviceX(LONG logical) const;
    LONG lengthToDeviceY(LONG logical) const;
    LONG lengthToLogicalX(LONG device) const;
    LONG lengthToLogicalY(LONG device) const;

private:
    int m_mode = MM_TEXT;
    CSize m_window {1, 1};
    CSize m_viewport {1, 1};
};
