#include "gridkit/gwnumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(GWLeadingNumber, ReadsTheLeadingNumberAsAtofDoes)
{
    const struct
    {
        const char *text;
        double expected;
    } cases[] = {
        {"", 0.0},
        {"abc", 0.0},
        {"  0.25", 0.25},
        {"12abc", 12.0},
        {"-2.5e3x", -2500},
        {"1,5", 1.0},
        {"+.5", 0.5},
        {"\t7 8", 7.0},
        {"0x10", 16.0},
        {"0.50000", 0.5},
        {"e5", 0.0},
        // As atof: the points code gets these non-finite values and must cope with them.
        {"inf", std::numeric_limits<double>::infinity()},
        {"-1e999", -std::numeric_limits<double>::infinity()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, GWLeadingNumber(QString::fromUtf8(c.text)));
    }
    EXPECT_TRUE(std::isnan(GWLeadingNumber(QStringLiteral("nan"))));
}

TEST(GWParseWholeNumber, AcceptsOnlyTextThatIsOneNumber)
{
    double value = -1.0;
    EXPECT_TRUE(GWParseWholeNumber(QStringLiteral(" 0.5 "), &value));
    EXPECT_EQ(0.5, value);
    EXPECT_FALSE(GWParseWholeNumber(QStringLiteral("0.5 m"), &value));
    EXPECT_FALSE(GWParseWholeNumber(QString(), &value));
}

TEST(GWFormatNumber, FormatGivesFixedDecimalsAndNoFormatTheShortestForm)
{
    const struct
    {
        double value;
        const char *format;
        const char *expected;
    } cases[] = {
        {0.5, "0.00000", "0.50000"},
        {0.123456, "0.00000", "0.12346"},
        {-0.000001, "0.00000", "-0.00000"},
        {1234.4, "0", "1234"},
        {0.1, "", "0.1"},
        {1e308, "", "1e+308"},
        {2.0, "General", "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(
            QString::fromUtf8(c.expected), GWFormatNumber(c.value, QString::fromUtf8(c.format)));
    }
}
