#pragma once
// The plot view. For now it holds the numeric helpers of the paint, which read no member of
// the view; the window, its paint and its drawing routines join this class.

#include "plot/AxisRange.h"

class CVelkonarView
{
public:
    // Number of decimals (0 to 9, or 8 when none fits) with which v is printed with "%.*f".
    static int GetDecimals(double v);
    // Widens {lo, hi} to a tick range whose step is a round number.
    static AxisRange NiceAxisRange(double lo, double hi);
};
