#include "plot/VelkonarView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GetDecimals, FewestDecimalsThatShowTheValue)
{
    const struct
    {
        double v;
        int expected;
    } cases[] = {
        {1.0, 0},
        {0.05, 2},
        {0.125, 3},
        {-0.25, 2},
        {1.0 / 3.0, 8}, // none of 0..9 fits: 8, not 9 or 10
        {1e-05, 5},
        {1e-07, 7}, // at 0 decimals the difference is exactly the tolerance: no pass
        {1e-08, 0},
        {92.10340371976181, 8},
        {3e9, 8}, // beyond the int range no count can pass
        {kNaN, 0},
        {kInf, 8},
        {-kInf, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(CVelkonarView::GetDecimals(c.v), c.expected);
    }
}

TEST(NiceAxisRange, WidensToRoundTicks)
{
    const struct
    {
        double lo, hi;
        AxisRange expected;
    } cases[] = {
        {0, 92.10340371976181, {0, 100, 10}}, {0, 46.05, {0, 50, 5}}, {0, 31, {0, 35, 5}},
        {0, 13.2, {0, 14, 1}}, {0, 10, {0, 10, 1}},
        {0, 9, {0, 9, 0.5}}, // nine intervals are halved
        {0, 8.6, {0, 9, 0.5}}, {0, 8.4, {0, 8.5, 0.5}}, // top lowered by half an interval
        {0, 7.5, {0, 7.5, 0.5}}, // top lowered: 7.5 >= 7.5
        {0, 4.605, {0, 5, 0.5}}, {2.5, 7.9, {2.5, 8, 0.5}}, // bottom raised: 2.5 <= 2.5
        {0, 2.3, {0, 2.3, 0.09999999999999999}},
        {0, 0.07, {0, 0.075, 0.005}}, // 0.07 * 100 is 7.000000000000001, ceiling 8
        {0, -50, {0, -50, 5}}, // positive step below a lower top
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "{" << c.lo << ", " << c.hi << "}");
        const AxisRange r = CVelkonarView::NiceAxisRange(c.lo, c.hi);
        EXPECT_EQ(r.lo, c.expected.lo);
        EXPECT_EQ(r.hi, c.expected.hi);
        EXPECT_EQ(r.step, c.expected.step);
    }
}

// Degenerate requests come back as the guarded ranges, never with a step that is not finite.
TEST(NiceAxisRange, GuardsEmptyHugeAndNonFiniteRanges)
{
    const AxisRange tiny {-1e-10, 1e-10, 1.0000000000000001e-11};
    const AxisRange huge {-1e+100, 1e+100, 1e+99};
    const struct
    {
        double lo, hi;
        AxisRange expected;
    } cases[] = {
        {0, 0, tiny},
        {0, kNaN, tiny},
        {kNaN, 5, tiny},
        {kInf, kInf, tiny},
        {0, 1e+301, huge},
        {0, kInf, huge},
        {-kInf, 0, huge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "{" << c.lo << ", " << c.hi << "}");
        const AxisRange r = CVelkonarView::NiceAxisRange(c.lo, c.hi);
        EXPECT_EQ(r.lo, c.expected.lo);
        EXPECT_EQ(r.hi, c.expected.hi);
        EXPECT_EQ(r.step, c.expected.step);
    }
}

// Ends far from zero against a narrow range do not fit an int once scaled; the conversion
// must saturate rather than overflow (the sanitizer build checks the casts).
TEST(NiceAxisRange, EndsBeyondTheIntRangeStayDefined)
{
    for (const double lo : {1e20, -1e20}) {
        SCOPED_TRACE(lo);
        const AxisRange r = CVelkonarView::NiceAxisRange(lo, lo + 1e5);
        EXPECT_TRUE(std::isfinite(r.lo));
        EXPECT_TRUE(std::isfinite(r.hi));
    }
}

} // namespace
