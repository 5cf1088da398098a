// The conversion-versus-time curve of one parameter line.

#include "platform/dc.h"
#include "plot/PlotMapping.h"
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
    const PlotMapping mapping;
    const double dx = kLastConversion / kCurvePoints;

    pDC->MoveTo(rc.left, rc.bottom);
    pDC->IntersectClipRect(rc.left, rc.top, rc.right, rc.bottom);
    double x = 0;
    for (int i = 0; i < kCurvePoints; ++i) {
        const int yPix = mapping.YOfConversion(x);
        const double t = TimeToConversion(x, N, k, Ca0);
        const int xPix = mapping.XOfTime(t);
        if (t > mapping.timeScale)
            break;
        pDC->LineTo(xPix, yPix);
        x += dx;
    }
}
