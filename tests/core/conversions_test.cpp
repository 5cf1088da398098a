/*
 * Pins down the CConversions helpers that turn plot values into integer pixel positions.
 * RoundDouble sends exact halves toward zero, saturates at INT_MIN or INT_MAX and maps NaN to
 * INT_MIN. RoundFloat's single-precision sum rounds halves up, and the int widenings keep their
 * value exactly. Each table case is traced by its input, so a failure names the value.
 */
#include "params/Conversions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RoundCase
{
    double v;
    int expected;
};

TEST(RoundDouble, HalvesGoTowardZeroAndLargerFractionsAway)
{
    // 0.5 gives 0 but 0.5000000001 gives 1, so only an exact half goes toward zero. Values just
    // inside the int range still round to INT_MAX or INT_MIN.
    const RoundCase cases[] = {
        {2.5, 2},
        {-2.5, -2},
        {2.6, 3},
        {-2.6, -3},
        {0.5, 0},
        {0.5000000001, 1},
        {-0.5000000001, -1},
        {0.0, 0},
        {-0.0, 0},
        {1e-300, 0},
        {2147483646.6, INT_MAX},
        {2147483647.4, INT_MAX},
        {-2147483648.4, INT_MIN},
        {-2147483647.6, INT_MIN},
    };
    for (const RoundCase &c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(CConversions::RoundDouble(c.v), c.expected);
    }
}

// Positions from degenerate parameters: saturate at the int range, no overflowing cast.
TEST(RoundDouble, OutOfRangeInfinitiesAndNaNGiveDefinedInts)
{
    // NaN of either sign gives INT_MIN, and 2147483648.0, one past INT_MAX, saturates instead of
    // wrapping.
    const RoundCase cases[] = {
        {kInf, INT_MAX},
        {-kInf, INT_MIN},
        {kNaN, INT_MIN},
        {-kNaN, INT_MIN},
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {2147483647.6, INT_MAX},
        {2147483648.0, INT_MAX},
        {-2147483648.6, INT_MIN},
        {-3e9, INT_MIN},
    };
    for (const RoundCase &c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(CConversions::RoundDouble(c.v), c.expected);
    }
}

// The sum is held in a float, where v + 0.4999999999 rounds up to the next whole number.
TEST(RoundFloat, SumHeldInSinglePrecision)
{
    // Here 0.5f gives 1, whereas RoundDouble gives 0 for 0.5.
    EXPECT_EQ(CConversions::RoundFloat(0.5f), 1);
    EXPECT_EQ(CConversions::RoundFloat(-0.5f), -1);
    EXPECT_EQ(CConversions::RoundFloat(2.6f), 3);
    EXPECT_EQ(CConversions::RoundFloat(-2.6f), -3);
    EXPECT_EQ(CConversions::RoundFloat(0.4f), 0);
    // 3e9f is beyond the int range and saturates at INT_MAX.
    EXPECT_EQ(CConversions::RoundFloat(3e9f), INT_MAX);
    EXPECT_EQ(CConversions::RoundFloat(-std::numeric_limits<float>::infinity()), INT_MIN);
    EXPECT_EQ(CConversions::RoundFloat(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
}

TEST(IntConversions, KeepTheValue)
{
    // INT_MIN is exactly representable as a double, so the widening is exact.
    EXPECT_EQ(CConversions::IntToDouble(INT_MIN), -2147483648.0);
    EXPECT_EQ(CConversions::IntToDouble(-7), -7.0);
    EXPECT_EQ(CConversions::IntToFloat(12345), 12345.0f);
}

} // namespace
