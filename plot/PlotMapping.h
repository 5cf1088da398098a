#pragma once
// Where a conversion and a time fall in the plot frame that the current paint laid out:
// conversion 0 to 1 from the frame's bottom to its top, time 0 to the store's time scale
// from its left to its right, each rounded to a coordinate. The curves and the measured
// points share it, so that a point sits on any curve through its conversion and time.

#include "params/Conversions.h"
#include "params/ParamBox.h"
#include "params/SharedState.h"

struct PlotMapping
{
    PlotMapping()
        : L(CConversions::IntToDouble(g_rcPlot.left))
        , T(CConversions::IntToDouble(g_rcPlot.top))
        , R(CConversions::IntToDouble(g_rcPlot.right))
        , B(CConversions::IntToDouble(g_rcPlot.bottom))
        , timeScale(g_paramBox.m_timeScale)
    { }

    int YOfConversion(double x) const { return CConversions::RoundDouble((T - B) * x + B); }
    int XOfTime(double t) const { return CConversions::RoundDouble((R - L) * t / timeScale + L); }

    double L, T, R, B;
    double timeScale;
};
