/*
 * Tests AfxFormatString and AfxFormat, the printf-style formatters. Exponents are always printed
 * with at least three digits, so 1e9 becomes "1e+009", while every other conversion matches the C
 * library. AfxFormat writes into a bounded buffer: it cuts the text at the end of the buffer,
 * always ends it with a zero, and returns the number of characters it actually wrote.
 */
#include "platform/format.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Each actual string is formatted when the table is built, before the loop compares it.
struct Case
{
    std::string actual;
    const char *expected;
};

TEST(Format, ExponentsHaveThreeDigitsAndOtherConversionsFollowTheCLibrary)
{
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {AfxFormatString("%g", 1e9), "1e+009"},
        {AfxFormatString("%e", 5e7), "5.000000e+007"},
        {AfxFormatString("%E", 5e-7), "5.000000E-007"},
        {AfxFormatString("%g", 1e100), "1e+100"},
        {AfxFormatString("%g", 1e-300), "1e-300"},
        {AfxFormatString("%.*g", 15, 0.05), "0.05"},
        {AfxFormatString("%.*g", 15, 1.2000000000000002), "1.2"},
        {AfxFormatString("%.*g", 15, 0.019999999999999997), "0.02"},
        {AfxFormatString("%.*g", 15, 1e20), "1e+020"},
        {AfxFormatString("%.*e", 2, 12345.0), "1.23e+004"},
        {AfxFormatString("%.*f", 3, 2.0 / 3.0), "0.667"},
        {AfxFormatString("%.1f", 0.95), "0.9"},
        {AfxFormatString("%f", 1e20), "100000000000000000000.000000"},
        {AfxFormatString("%g", 100.0), "100"},
        {AfxFormatString("%d items, %s", -42, "ok"), "-42 items, ok"},
        {AfxFormatString("%5d|%-5d|%05d", 42, 42, -42), "   42|42   |-0042"},
        {AfxFormatString("%12.3e|", 1.5), "  1.500e+000|"},
        {AfxFormatString("%-12.3e|", -1.5), "-1.500e+000 |"},
        {AfxFormatString("%012.3e", -1.5), "-01.500e+000"},
        {AfxFormatString("%*.*f", 8, 2, 3.14159), "    3.14"},
        {AfxFormatString("%.*g", -1, 0.5), "0.5"},
        {AfxFormatString("%g %e", inf, -inf), "inf -inf"},
        {AfxFormatString("%05g", inf), "  inf"},
        {AfxFormatString("%lu %lld %zu %x %c %%", 7ul, -8ll, std::size_t(9), 255u, 'A'),
            "7 -8 9 ff A %"},
        {AfxFormatString("%.3s", "abcdef"), "abc"},
    };
    // %.*g with 15 digits hides binary noise: 1.2000000000000002 prints as "1.2".
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, BoundedBufferIsNeverOverrunAndAlwaysTerminated)
{
    struct
    {
        std::size_t size;
        const char *expected;
        int written;
    } const cases[] = {
        {64, "N = 1e+009", 10},
        {11, "N = 1e+009", 10},
        {10, "N = 1e+00", 9},
        {8, "N = 1e+", 7},
        {1, "", 0},
    };
    for (const auto &c : cases) {
        // The buffer is prefilled with '#', so any write past c.size shows up at buf[c.size].
        char buf[80];
        std::memset(buf, '#', sizeof buf);
        // The return value counts what was written, not the full length. A size of 10 leaves room
        // for 9 characters plus the zero, so "N = 1e+00" gives 9.
        EXPECT_EQ(AfxFormat(buf, c.size, "N = %g", 1e9), c.written) << c.size;
        EXPECT_STREQ(buf, c.expected);
        EXPECT_EQ(buf[c.size], '#') << "wrote past the buffer of " << c.size;
    }
    char untouched = '#';
    // A size of 0 writes nothing, not even a terminating zero.
    EXPECT_EQ(AfxFormat(&untouched, 0, "%d", 5), 0);
    EXPECT_EQ(untouched, '#');
}

TEST(Format, VeryLargeValueWithManyDecimalsIsCutAtTheBuffer)
{
    char pane[100];
    const int n = AfxFormat(pane, sizeof pane, "Ca0 Inc = %.*f", 8, 1e90);
    // A 100-byte buffer holds 99 characters plus the zero, far fewer than the full text would
    // need.
    EXPECT_EQ(n, 99);
    EXPECT_EQ(std::strlen(pane), 99u);
    EXPECT_EQ(std::string(pane).substr(0, 11), "Ca0 Inc = 9"); // 1e90 is 9.99...e89 in binary
}

} // namespace
