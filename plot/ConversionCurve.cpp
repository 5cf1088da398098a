// The conversion-versus-time curve of one parameter line.

#include "params/Conversions.h"
#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/dc.h"
#include "plot/RateLaw.h"
#include "plot/VelkonarView.h"

namespace {

constexpr int kCurvePoints = 1000;
constexpr double kLastConversion = 0.99;

} // namespace

// Up to 1000 points from conversion 0 upward, each at the time the line reaches it. The
// conversion is a running sum, so a full curve ends at 0.98901..., short of 0.99; the curve
// stops before the first point beyond the time scale. The clip stays narrowed to the frame
// for the caller.
void CVelkonarView::DrawConversionCurve(CDC *pDC, double N, double k, double Ca0)
{
    const RECT &rc = g_rcPlot;
    const double L = CConversions::IntToDouble(rc.left);
    const double T = CConversions::IntToDouble(rc.top);
    const double R = CConversions::IntToDouble(rc.right);
    const double B = CConversions::IntToDouble(rc.bottom);
    const double timeScale = g_paramBox.m_timeScale;
    const double dx = kLastConversion / kCurvePoints;

    pDC->MoveTo(rc.left, rc.bottom);
    pDC->IntersectClipRect(rc.left, rc.top, rc.right, rc.bottom);
    double x = 0;
    for (int i = 0; i < kCurvePoints; ++i) {
        const int yPix = CConversions::RoundDouble((T - B) * x + B);
        const double t = TimeToConversion(x, N, k, Ca0);
        const int xPix = CConversions::RoundDouble((R - L) * t / timeScale + L);
        if (t > timeScale)
            break;
        pDC->LineTo(xPix, yPix);
        x += dx;
    }
}
