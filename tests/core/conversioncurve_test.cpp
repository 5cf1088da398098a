/*
 * Tests the conversion curve, both on its own and as part of a whole paint of the plot view. Each
 * test sets the parameters on g_paramBox, runs Paint or OnDraw, then inspects the fixture's
 * recorded draw operations or the pixels of a real image. Curve lines are picked out by colour and
 * by a pen width of twice the view's units per pixel, which separates them from the parameter
 * table's sample line. The tests check how many points are drawn and where the last one lands,
 * that the clip is narrowed to the plot frame, and that extreme inputs put no coloured pixel
 * outside the frame.
 */
#include "plot_fixture.h"

#include "params/Conversions.h"
#include "plot/LineColors.h"
#include "plot/RateLaw.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// This is 999 steps of 0.00099 added one after another. The repeated additions leave trailing
// digits that differ from the exact 0.98901, so the test uses the accumulated value.
constexpr double kLastConversion = 0.9890100000000197; // 999 running steps of 0.00099

class ConversionCurveTest : public PlotViewTest
{
protected:
    // The lines of a curve: the parameter table's sample of the same colour is twice as wide.
    std::vector<DrawOp> CurveLines(COLORREF color) const
    {
        std::vector<DrawOp> lines;
        for (const DrawOp &op : LinesOfColor(color))
            if (op.pen.width == 2 * view->m_nUnitsPerPixel)
                lines.push_back(op);
        return lines;
    }
};

// timeScale matters only when freeze is set; points is the number of curve lines expected.
struct CurveCase
{
    const char *name;
    double N;
    double k;
    int freeze;
    double timeScale;
    int points;
};

// The current line's curve in a whole paint: the red lines, one per point drawn.
TEST_F(ConversionCurveTest, PointsUpToTheTimeScale)
{
    const CurveCase cases[] = {
        {"starting line, automatic scale 100", 1.0, 0.05, 0, 0.0, 1000},
        {"frozen scale 50 ends the curve after point 927", 1.0, 0.05, 1, 50.0, 928},
        {"second order, automatic scale 2000", 2.0, 0.05, 0, 0.0, 1000},
        {"negative k: negative scale, nothing drawn", 1.0, -0.05, 0, 0.0, 0},
        {"frozen scale 0: only the first point", 1.0, 0.05, 1, 0.0, 1},
    };
    for (const CurveCase &c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlotState();
        g_paramBox.m_N = c.N;
        g_paramBox.m_k = c.k;
        g_paramBox.m_bFreezeTimeScale = c.freeze;
        g_paramBox.m_timeScale = c.timeScale;
        Paint();
        const std::vector<DrawOp> curve = CurveLines(kCurveRed);
        ASSERT_EQ(int(curve.size()), c.points);
        // With no line drawn, nothing else is checked.
        if (curve.empty())
            continue;
        // The curve starts at time 0, conversion 0: its first line has no length.
        const CPoint origin(g_rcPlot.left, g_rcPlot.bottom);
        EXPECT_EQ(curve.front().from, origin);
        // With a frozen scale of 0, the end of the one line drawn is left unchecked; every other
        // case also needs the first line to have no length.
        if (c.timeScale == 0.0 && c.freeze)
            continue;
        EXPECT_EQ(curve.front().to, origin);
    }
}

TEST_F(ConversionCurveTest, LastPointOfAFullCurveToTheUnit)
{
    Paint();
    const std::vector<DrawOp> curve = CurveLines(kCurveRed);
    ASSERT_EQ(curve.size(), 1000u);
    const double L = g_rcPlot.left;
    const double T = g_rcPlot.top;
    const double R = g_rcPlot.right;
    const double B = g_rcPlot.bottom;
    // For first order, t = -ln(1 - X) / k, and -ln(0.01099) / 0.05 gives about 90.215.
    const double t = TimeToConversion(kLastConversion, 1.0, 0.05, 1.0);
    EXPECT_NEAR(t, 90.2154, 1e-4);
    // With the automatic scale of 100, x = L + (R - L) * t / 100. y runs from B at conversion 0 to
    // T at conversion 1.
    EXPECT_EQ(curve.back().to,
        CPoint(CConversions::RoundDouble((R - L) * t / 100.0 + L),
            CConversions::RoundDouble((T - B) * kLastConversion + B)));
    // Each point follows on from the one before.
    for (size_t i = 1; i < curve.size(); ++i)
        ASSERT_EQ(curve[i].from, curve[i - 1].to);
}

TEST_F(ConversionCurveTest, NarrowsTheClipToTheFrameAndLeavesItSo)
{
    auto dc = LaidOutSurface();
    view->DrawConversionCurve(dc.get(), 1.0, 0.05, 1.0);
    ASSERT_FALSE(rec.ops().empty());
    // The curve's first operation narrows the clip to the plot frame. Finding no ClearClip shows
    // that the narrowed clip is left in place for whatever is drawn next.
    EXPECT_EQ(rec.ops().front().kind, DrawOp::IntersectClip);
    EXPECT_EQ(rec.ops().front().box, CRect(g_rcPlot));
    for (const DrawOp &op : rec.ops())
        EXPECT_NE(op.kind, DrawOp::ClearClip);
}

struct ExtremeCase
{
    const char *name;
    double N;
    double k;
    double Ca0;
    int freeze;
    double timeScale;
    int compensate;
};

// Values typed into the dialog that give infinite or undefined times and positions. The
// paint ends, and no pixel of any coloured curve lies outside the plot frame.
TEST_F(ConversionCurveTest, ExtremeValuesDrawNoCurveOutsideTheFrame)
{
    const double big = 1e308;
    const ExtremeCase cases[] = {
        {"k 0", 1.0, 0.0, 1.0, 0, 0.0, 0},
        {"Ca0 -1, N 2.5", 2.5, 0.05, -1.0, 0, 0.0, 0},
        {"Ca0 -1, N 1.5, frozen 100", 1.5, 0.05, -1.0, 1, 100.0, 0},
        {"N 1e300", 1e300, 0.05, 1.0, 0, 0.0, 0},
        {"N -1e300, frozen 100", -1e300, 0.05, 1.0, 1, 100.0, 0},
        {"frozen scale 0", 1.0, 0.05, 1.0, 1, 0.0, 0},
        {"frozen scale 0, N 2", 2.0, 0.05, 1.0, 1, 0.0, 0},
        {"compensation from scale 0", 1.0, 0.05, 1.0, 0, 0.0, 1},
        {"k NaN", 1.0, kNaN, 1.0, 0, 0.0, 0},
        {"N NaN", kNaN, 0.05, 1.0, 0, 0.0, 0},
        {"Ca0 NaN, frozen 100", 2.0, 0.05, kNaN, 1, 100.0, 0},
        {"frozen NaN", 1.0, 0.05, 1.0, 1, kNaN, 0},
        {"k 1e308", 1.0, big, 1.0, 0, 0.0, 0},
        {"k -1e308", 1.0, -big, 1.0, 0, 0.0, 0},
        {"k 1e-308, frozen 100", 1.0, 1e-308, 1.0, 1, 100.0, 0},
        {"Ca0 1e308, N 2", 2.0, 0.05, big, 0, 0.0, 0},
        {"Ca0 -1e308, N 3, frozen 1e-300", 3.0, 0.05, -big, 1, 1e-300, 0},
        {"frozen 1e308", 1.0, 0.05, 1.0, 1, big, 0},
        {"frozen -1e308", 1.0, 0.05, 1.0, 1, -big, 0},
        {"frozen infinity", 1.0, 0.05, 1.0, 1, kInf, 0},
        {"frozen 1e-300", 1.0, 0.05, 1.0, 1, 1e-300, 0},
        {"N -1e308, frozen 100", -big, 0.05, 1.0, 1, 100.0, 0},
        {"both switches, scale 0", 2.0, 0.05, 1.0, 1, 0.0, 1},
    };
    // A single 1000 x 700 image is reused for all cases and filled white before each paint.
    QImage image(1000, 700, QImage::Format_RGB32);
    for (const ExtremeCase &c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlotState();
        CParamBox &s = g_paramBox;
        s.m_N = c.N;
        s.m_k = c.k;
        s.m_Ca0 = c.Ca0;
        s.m_bFreezeTimeScale = c.freeze;
        s.m_timeScale = c.timeScale;
        s.m_bCompensateK = c.compensate;
        // Previous lines 1 and 2 with the same values, in blue and green.
        for (int j = 0; j < 2; ++j) {
            s.m_prevShown[j] = 1;
            s.m_prevN[j] = c.N;
            s.m_prevK[j] = c.k;
            s.m_prevCa0[j] = c.Ca0;
        }
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            CDC dc(&painter, kScreen);
            view->OnDraw(&dc);
        }
        // The frame in device pixels: 128..904 across, 135..610 down; one pixel of rounding.
        // The band above it holds the parameter table with its coloured samples.
        int strayPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Skipped: the frame widened by one pixel on each side, and everything above it,
                // where the table's coloured samples lie.
                if (x >= 127 && x <= 905 && y <= 611)
                    continue;
                const QColor p = image.pixelColor(x, y);
                const int strongest = std::max({p.red(), p.green(), p.blue()});
                const int weakest = std::min({p.red(), p.green(), p.blue()});
                // A pixel is counted when its strongest and weakest channels differ by more than
                // 100. Pure red (255 - 0) counts, while black, white and greys such as 192, 192,
                // 192 do not.
                if (strongest - weakest > 100)
                    ++strayPixels;
            }
        }
        EXPECT_EQ(strayPixels, 0);
    }
}

} // namespace
