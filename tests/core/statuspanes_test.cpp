#include "plot/StatusPanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr PaneFormat kN {"N= %.*f", "N= %.*e"};
constexpr PaneFormat kCa0Inc {"Ca0 Inc = %.*f", "Ca0 Inc = %.*e"};

TEST(FormatPaneText, FixedFormWithTheDecimalsTheValueNeeds)
{
    const struct
    {
        PaneFormat format;
        double value;
        const char *expected;
    } cases[] = {
        {kN, 1.0, "N= 1"},
        {{"k= %.*f", "k= %.*e"}, 0.05, "k= 0.05"},
        {{"N Inc= %.*f", "N Inc= %.*e"}, 0.1, "N Inc= 0.1"},
        {kCa0Inc, 1.0, "Ca0 Inc = 1"},
        {kN, 1.0 / 3.0, "N= 0.33333333"},
        {kN, -2.5, "N= -2.5"},
        {kN, 1e84, nullptr}, // 85 digits: the fixed form still fits
        {kN, std::numeric_limits<double>::infinity(), "N= inf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        char buf[100];
        FormatPaneText(buf, sizeof buf, c.format, c.value);
        if (c.expected)
            EXPECT_STREQ(buf, c.expected);
        else
            EXPECT_EQ(std::strchr(buf, 'e'), nullptr) << buf;
    }
}

// Values of 1e85 or more (or the Ca0 step after 80 steps up) would give a fixed text of 100
// characters or more: they are shown in exponent form, and nothing is written past the buffer.
TEST(FormatPaneText, ValuesTooLongForTheBufferTakeTheExponentForm)
{
    const struct
    {
        PaneFormat format;
        double value;
        const char *expected;
    } cases[] = {
        {{"Ca0= %.*f", "Ca0= %.*e"}, 1e85, "Ca0= 1.00000000e+085"},
        {kN, 1e88, "N= 1.00000000e+088"},
        {kN, -1e308, "N= -1.00000000e+308"},
        {kCa0Inc, 1e80, "Ca0 Inc = 1.00000000e+080"},
        {kCa0Inc, std::pow(10.0, 80), "Ca0 Inc = 1.00000000e+080"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        char buf[100 + 8];
        std::memset(buf, 'X', sizeof buf);
        FormatPaneText(buf, 100, c.format, c.value);
        EXPECT_STREQ(buf, c.expected);
        EXPECT_EQ(std::string(buf + 100, 8), std::string(8, 'X'));
    }
}

} // namespace
