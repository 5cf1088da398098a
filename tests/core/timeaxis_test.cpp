#include "plot_fixture.h"

#include "params/Conversions.h"
#include "plot/RateLaw.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr LONG kLabelHeight = -540;
constexpr LONG kTitleHeight = -630;
constexpr int kThinWidth = 52; // 2 pixels of 26 units
constexpr int kThickWidth = 78;
constexpr int kTick = 338;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class TimeAxisTest : public PlotViewTest
{
protected:
    std::vector<DrawOp> LinesOfWidth(int width) const
    {
        std::vector<DrawOp> lines;
        for (const DrawOp &op : Lines())
            if (op.pen.width == width)
                lines.push_back(op);
        return lines;
    }
    std::vector<std::string> LabelTexts() const
    {
        std::vector<std::string> texts;
        for (const DrawOp &op : Texts(kLabelHeight))
            texts.push_back(op.text);
        return texts;
    }
    int Gap() const { return CConversions::RoundDouble(0.006 * g_rcPlot.right); }
};

struct ScaleCase
{
    const char *name;
    int freeze;
    double timeScale;
    int ticks;
    std::vector<std::string> labels;
    double storedScale;
};

// The axis of the store's current line as each paint settles it.
TEST_F(TimeAxisTest, AutomaticAndFrozenScales)
{
    const ScaleCase cases[] = {
        {"automatic", 0, 0.0, 11,
            {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 100.0},
        {"frozen 96: the last tick lies beyond the frame", 1, 96.0, 11,
            {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 96.0},
        {"frozen 94", 1, 94.0, 10, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90"},
            94.0},
        {"frozen 7.5", 1, 7.5, 16,
            {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5",
                "6.0", "6.5", "7.0", "7.5"},
            7.5},
        {"frozen -50: drawn with a negative step", 1, -50.0, 11,
            {"0", "-5", "-10", "-15", "-20", "-25", "-30", "-35", "-40", "-45", "-50"}, -50.0},
    };
    for (const ScaleCase &c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlotState();
        ResizeClient(1900, 700); // wide enough for every label
        auto dc = LaidOutSurface();
        g_paramBox.m_bFreezeTimeScale = c.freeze;
        g_paramBox.m_timeScale = c.timeScale;
        view->ScaleTimeAxis(dc.get());

        EXPECT_EQ(g_paramBox.m_timeScale, c.storedScale);
        const std::vector<DrawOp> ticks = LinesOfWidth(kThinWidth);
        ASSERT_EQ(int(ticks.size()), c.ticks);
        EXPECT_EQ(LabelTexts(), c.labels);
        EXPECT_TRUE(LinesOfWidth(kThickWidth).empty());

        const int L = g_rcPlot.left;
        const int R = g_rcPlot.right;
        const int B = g_rcPlot.bottom;
        EXPECT_EQ(ticks.front().from, CPoint(L, B));
        EXPECT_EQ(ticks.front().to, CPoint(L, B - kTick));
        for (size_t i = 1; i < ticks.size(); ++i)
            EXPECT_GT(ticks[i].from.x, ticks[i - 1].from.x);
        if (c.storedScale == 96.0)
            EXPECT_GT(ticks.back().from.x, R);
        else if (c.storedScale == 94.0)
            EXPECT_LT(ticks.back().from.x, R);
        else
            EXPECT_EQ(ticks.back().from.x, R);
    }
}

TEST_F(TimeAxisTest, LabelsCentredUnderTheirTicksAndTitleBelowThem)
{
    auto dc = LaidOutSurface();
    view->ScaleTimeAxis(dc.get());
    const int L = g_rcPlot.left;
    const double width = g_rcPlot.right - L;
    const int B = g_rcPlot.bottom;
    const int gap = Gap();

    const std::vector<DrawOp> labels = Texts(kLabelHeight);
    ASSERT_EQ(labels.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(labels[i]);
        const int x = int(L + width * (i / 10.0) - labels[i].extent.cx / 2);
        EXPECT_EQ(labels[i].at, CPoint(x, B - kTick - gap));
    }
    const std::vector<DrawOp> titles = Texts(kTitleHeight);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].text, "Time");
    EXPECT_EQ(titles[0].at,
        CPoint(L + (int(width) - titles[0].extent.cx) / 2, B - kTick - titles[0].extent.cy - gap));
}

TEST_F(TimeAxisTest, CompensationKeepsTheAxisWhileNChanges)
{
    auto dc = LaidOutSurface();
    view->ScaleTimeAxis(dc.get()); // the default line: scale 100
    g_paramBox.m_bCompensateK = 1;
    for (double N : {1.0, 1.1, 2.0, 0.5}) {
        SCOPED_TRACE(N);
        g_paramBox.m_N = N;
        rec.clear();
        view->ScaleTimeAxis(dc.get());
        EXPECT_DOUBLE_EQ(g_paramBox.m_k, CompensatedK(100.0, N, 1.0));
        EXPECT_EQ(g_paramBox.m_timeScale, 100.0);
        EXPECT_EQ(LabelTexts().back(), "100");
    }
    g_paramBox.m_N = 1.0;
    view->ScaleTimeAxis(dc.get());
    EXPECT_DOUBLE_EQ(g_paramBox.m_k, std::log(1 / (1 - 0.99)) / 100);
}

TEST_F(TimeAxisTest, LabelFormsForWideAndNarrowRanges)
{
    const struct
    {
        const char *name;
        AxisRange range;
        std::vector<std::string> labels;
    } cases[] = {
        {"eight digits stay fixed", {0, 5e8, 5e7},
            {"0", "50000000", "1e+008", "2e+008", "2e+008", "2e+008", "3e+008", "4e+008", "4e+008",
                "4e+008", "5e+008"}},
        {"the fixed zero is already too long", {0, 1e-6, 1e-7},
            {"0.0000000e+000", "1.0000000e-007", "2.0000000e-007", "3.0000000e-007",
                "4.0000000e-007", "5.0000000e-007", "6.0000000e-007", "7.0000000e-007",
                "8.0000000e-007", "9.0000000e-007", "1.0000000e-006"}},
        {"fixed forms of 300 digits give way to the exponent form", {0, 1e300, 1e299},
            {"0", "1e+299", "2e+299", "3e+299", "4e+299", "5e+299", "6e+299", "7e+299", "8e+299",
                "9e+299", "1e+300"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlotState();
        ResizeClient(1900, 700);
        auto dc = LaidOutSurface();
        view->DrawTimeAxis(c.range, dc.get());
        EXPECT_EQ(LabelTexts(), c.labels);
    }
}

TEST_F(TimeAxisTest, FrozenZeroScaleGivesTinyRangeInExponentForm)
{
    ResizeClient(1900, 700);
    auto dc = LaidOutSurface();
    g_paramBox.m_bFreezeTimeScale = 1;
    g_paramBox.m_timeScale = 0.0;
    view->ScaleTimeAxis(dc.get());
    EXPECT_EQ(LinesOfWidth(kThinWidth).size(), 11u);
    const std::vector<std::string> labels = LabelTexts();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "-1e-010");
    for (const std::string &label : labels)
        EXPECT_NE(label.find("e-0"), std::string::npos) << label;
}

// k typed as 0: an infinite time to 0.99; the axis runs from -1e100 to 1e100 in 21 ticks and
// its labels carry 100 decimals in exponent form.
TEST_F(TimeAxisTest, ZeroRateConstantGivesTheGuardedHugeRange)
{
    auto dc = LaidOutSurface();
    g_paramBox.m_k = 0.0;
    view->ScaleTimeAxis(dc.get());
    EXPECT_EQ(g_paramBox.m_timeScale, 1e100);
    EXPECT_EQ(LinesOfWidth(kThinWidth).size(), 21u);
    const std::vector<std::string> labels = LabelTexts();
    ASSERT_FALSE(labels.empty()); // they are far wider than a tick: only some are drawn
    EXPECT_EQ(labels.front().size(), 108u) << labels.front();
    EXPECT_EQ(labels.front().substr(0, 4), "-1.0");
    EXPECT_EQ(labels.front().substr(103), "e+100");
}

// Only a frozen scale beyond 1e300 (or one that is not a number) gives a tick count that is
// not a finite number below 2^31: no ticks, no labels, the title in its lower position.
TEST_F(TimeAxisTest, UncountableTicksDrawOnlyTheTitle)
{
    for (double scale : {1e301, -1e301, kInf, -kInf, kNaN, 1e308}) {
        SCOPED_TRACE(scale);
        ResetPlotState();
        auto dc = LaidOutSurface();
        g_paramBox.m_bFreezeTimeScale = 1;
        g_paramBox.m_timeScale = scale;
        view->ScaleTimeAxis(dc.get());
        EXPECT_TRUE(Lines().empty());
        EXPECT_TRUE(Texts(kLabelHeight).empty());
        const std::vector<DrawOp> titles = Texts(kTitleHeight);
        ASSERT_EQ(titles.size(), 1u);
        const int B = g_rcPlot.bottom;
        EXPECT_EQ(titles[0].at.y, int(B - 1.2 * kTick - titles[0].extent.cy - Gap()));
    }
}

// In a narrow plot the labels are wider than the ticks' spacing: only every n-th tick is
// labelled, with a long thick tick, and the title moves down by a fifth of a tick.
TEST_F(TimeAxisTest, NarrowPlotSkipsLabelsAndLengthensLabelledTicks)
{
    ResizeClient(300, 700);
    auto dc = LaidOutSurface();
    view->ScaleTimeAxis(dc.get());
    const int B = g_rcPlot.bottom;
    const int gap = Gap();

    EXPECT_EQ(LinesOfWidth(kThinWidth).size(), 11u); // every tick keeps its thin mark
    const std::vector<DrawOp> labels = Texts(kLabelHeight);
    const std::vector<DrawOp> longTicks = LinesOfWidth(kThickWidth);
    ASSERT_GT(labels.size(), 1u);
    ASSERT_LT(labels.size(), 11u);
    ASSERT_EQ(longTicks.size(), labels.size());
    EXPECT_EQ(labels.front().text, "0");
    const int n = std::stoi(labels[1].text) / 10;
    for (size_t j = 0; j < labels.size(); ++j) {
        SCOPED_TRACE(labels[j]);
        EXPECT_EQ(labels[j].text, std::to_string(int(j) * n * 10));
        EXPECT_EQ(longTicks[j].from.y, B);
        EXPECT_EQ(longTicks[j].to.y, int(B - 1.2 * kTick));
        EXPECT_EQ(longTicks[j].from.x, longTicks[j].to.x);
        if (j > 0) { // no two labels overlap, and they stand more than the gap apart
            EXPECT_GT(labels[j].at.x, labels[j - 1].at.x + labels[j - 1].extent.cx + gap);
        }
    }
    EXPECT_EQ(labels.size(), size_t((11 + n - 1) / n));
    const DrawOp title = Texts(kTitleHeight).at(0);
    EXPECT_EQ(title.at.y, int(B - 1.2 * kTick - title.extent.cy - gap));
}

// A frame a few pixels wide: the interval is far larger than the count, so only the first
// tick is labelled, with a long thick tick at the left end.
TEST_F(TimeAxisTest, IntervalBeyondTheCountLabelsOnlyTheLeftEnd)
{
    ResizeClient(226, 700);
    auto dc = LaidOutSurface();
    const int L = g_rcPlot.left;
    const int B = g_rcPlot.bottom;
    ASSERT_GT(g_rcPlot.right, L);
    view->ScaleTimeAxis(dc.get());

    EXPECT_EQ(LinesOfWidth(kThinWidth).size(), 11u);
    const std::vector<DrawOp> labels = Texts(kLabelHeight);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "0");
    EXPECT_EQ(labels[0].at, CPoint(L - labels[0].extent.cx / 2, B - kTick - Gap()));
    const std::vector<DrawOp> longTicks = LinesOfWidth(kThickWidth);
    ASSERT_EQ(longTicks.size(), 1u);
    EXPECT_EQ(longTicks[0].from, CPoint(L, B));
    EXPECT_EQ(longTicks[0].to, CPoint(L, int(B - 1.2 * kTick)));
}

// Thin ticks are drawn only while there are fewer than 100; the labels and their long ticks
// do not depend on it.
TEST_F(TimeAxisTest, ThinTicksOnlyBelowAHundred)
{
    const struct
    {
        double hi;
        size_t thinTicks;
    } cases[] = {{98, 99}, {99, 0}, {150, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hi);
        ResetPlotState();
        ResizeClient(1900, 700);
        auto dc = LaidOutSurface();
        view->DrawTimeAxis(AxisRange {0, c.hi, 1}, dc.get());
        EXPECT_EQ(LinesOfWidth(kThinWidth).size(), c.thinTicks);
        const std::vector<DrawOp> labels = Texts(kLabelHeight);
        ASSERT_GT(labels.size(), 1u);
        EXPECT_EQ(labels.front().text, "0");
        EXPECT_EQ(LinesOfWidth(kThickWidth).size(), labels.size()); // labels are skipped
    }
}

// A window narrower (or lower) than the frame's margins gives a frame without a positive
// width (or height). The paint ends; the time axis then has no room for labels and draws
// none, while its ticks and title stay.
TEST_F(TimeAxisTest, FrameWithoutPositiveWidthEndsAndDrawsNoTimeLabels)
{
    const struct
    {
        int width;
        int height;
    } clients[] = {{224, 700}, {200, 700}, {1, 700}, {1000, 100}, {1, 1}, {0, 0}};
    for (const auto &c : clients) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ResetPlotState();
        ResizeClient(c.width, c.height);
        auto dc = LaidOutSurface();
        view->ScaleTimeAxis(dc.get());
        EXPECT_EQ(LinesOfWidth(kThinWidth).size(), 11u);
        EXPECT_EQ(Texts(kTitleHeight).size(), 1u);
        if (g_rcPlot.right <= g_rcPlot.left)
            EXPECT_TRUE(Texts(kLabelHeight).empty());
        else
            EXPECT_FALSE(Texts(kLabelHeight).empty());
    }
}

} // namespace
