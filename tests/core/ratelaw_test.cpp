#include "plot/RateLaw.h"
#include "roundsto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct LineCase
{
    double arg, N, k, Ca0;
    double expected;
};

TEST(TimeToConversion, ExactTimes)
{
    const LineCase cases[] = {
        {0.5, 2, 0.05, 1, 20},
        {0.75, 0.5, 0.05, 1, 20},
        {0.0, 2, 0.05, 1, 0},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.arg << " N " << c.N);
        EXPECT_EQ(TimeToConversion(c.arg, c.N, c.k, c.Ca0), c.expected);
    }
}

TEST(TimeToConversion, TimeScaleOfTheStartingLine)
{
    EXPECT_EQ(TimeToConversion(0.99, 1, 0.05, 1), 92.10340371976181);
    EXPECT_TRUE(RoundsTo(TimeToConversion(0.99, 1, 0.05, 1), "92.103403719762"));
}

// 1 - 0.99 is 0.010000000000000009 in double, so the second-order time falls just short.
TEST(TimeToConversion, SecondOrderTimeTo99PercentFallsShortOf1980)
{
    const double t = TimeToConversion(0.99, 2, 0.05, 1);
    EXPECT_LT(t, 1980.0);
    EXPECT_TRUE(RoundsTo(1980.0 - t, "0.0000000000018"));
}

TEST(TimeToConversion, ZeroRateConstantGivesNaNThenInfinity)
{
    EXPECT_TRUE(std::isnan(TimeToConversion(0.0, 1, 0, 1)));
    EXPECT_EQ(TimeToConversion(0.5, 1, 0, 1), kInf);
}

TEST(ConversionAtTime, ExactConversions)
{
    const LineCase cases[] = {
        {20, 2, 0.05, 1, 0.5}, {40, 0.5, 0.05, 1, 1.0}, // complete conversion
        {60, 0.5, 0.05, 1, 0.75}, // base -0.5 squared: past completion the conversion falls
        {60, 0.3, 0.05, 1, 0.0}, // negative base, non-integer exponent: not a number
        {-5, 2, 0.05, 1, 0.0}, // the general formula is limited to 0
        {10, kNaN, 0.05, 1, 0.0}, // N not a number takes the general formula
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.arg << " N " << c.N);
        EXPECT_EQ(ConversionAtTime(c.arg, c.N, c.k, c.Ca0), c.expected);
    }
}

TEST(ConversionAtTime, RoundedConversions)
{
    EXPECT_TRUE(RoundsTo(ConversionAtTime(10, 1, 0.05, 1), "0.393469340287"));
    EXPECT_TRUE(RoundsTo(ConversionAtTime(20, 2, 0.05, 2), "0.666666666666667"));
    // The first-order formula is not limited: a negative time gives a negative conversion.
    EXPECT_TRUE(RoundsTo(ConversionAtTime(-5, 1, 0.05, 1), "-0.284025416688"));
}

// The first-order band includes its ends for the time and excludes them for the conversion.
TEST(FirstOrderBand, EndsCountAsFirstOrderOnlyForTheTime)
{
    const double firstOrderTime = TimeToConversion(0.5, 1, 0.05, 1);
    const double firstOrderConversion = ConversionAtTime(10, 1, 0.05, 1);
    EXPECT_TRUE(RoundsTo(firstOrderTime, "13.8629436112"));
    EXPECT_TRUE(RoundsTo(firstOrderConversion, "0.39346934029"));

    for (const double N : {1.0000001, 0.9999999}) {
        SCOPED_TRACE(N);
        EXPECT_EQ(TimeToConversion(0.5, N, 0.05, 1), firstOrderTime);
        EXPECT_NE(ConversionAtTime(10, N, 0.05, 1), firstOrderConversion);
        EXPECT_EQ(CompensatedK(100, N, 1), CompensatedK(100, 1, 1));
    }
    EXPECT_TRUE(RoundsTo(ConversionAtTime(10, 1.0000001, 0.05, 1), "0.39346933338"));

    EXPECT_NE(TimeToConversion(0.5, 1.00000011, 0.05, 1), firstOrderTime);
    EXPECT_NE(CompensatedK(100, 1.00000011, 1), CompensatedK(100, 1, 1));
    EXPECT_TRUE(std::isnan(TimeToConversion(0.5, kNaN, 0.05, 1)));
}

TEST(CompensatedK, ReachesTheTargetConversionAtTheTimeScale)
{
    EXPECT_TRUE(RoundsTo(CompensatedK(100, 1, 1), "0.0460517018599"));
    EXPECT_EQ(CompensatedK(100, 2, 1), 0.9899999999999991); // not 0.99
    EXPECT_EQ(CompensatedK(0, 1, 1), kInf);
}

} // namespace
