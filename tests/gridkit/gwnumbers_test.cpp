/*
 * Tests the number text helpers. GWLeadingNumber reads a leading number the way atof does, while
 * GWParseWholeNumber accepts only text that is one number, allowing surrounding spaces.
 * GWFormatNumber applies a decimal pattern or, with no pattern, gives the shortest form.
 * GWRoundTripText writes the shortest text that parses back to the identical double, with '.'
 * whatever the C locale.
 */
#include "gridkit/gwnumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

TEST(GWLeadingNumber, ReadsTheLeadingNumberAsAtofDoes)
{
    // Reading stops at the first character that cannot continue a number: "1,5" gives 1, "e5" has
    // no digits and gives 0, and "0x10" is read as hexadecimal, 16.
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
    // Checked apart from the table because NaN never compares equal to itself.
    EXPECT_TRUE(std::isnan(GWLeadingNumber(QStringLiteral("nan"))));
}

TEST(GWParseWholeNumber, AcceptsOnlyTextThatIsOneNumber)
{
    double value = -1.0;
    EXPECT_TRUE(GWParseWholeNumber(QStringLiteral(" 0.5 "), &value));
    EXPECT_EQ(0.5, value);
    // Trailing text makes the parse fail, though spaces around the number are allowed.
    EXPECT_FALSE(GWParseWholeNumber(QStringLiteral("0.5 m"), &value));
    EXPECT_FALSE(GWParseWholeNumber(QString(), &value));
}

TEST(GWFormatNumber, FormatGivesFixedDecimalsAndNoFormatTheShortestForm)
{
    // "0.00000" rounds to five decimals (0.123456 becomes 0.12346) and keeps the sign of a value
    // that rounds to zero; an empty pattern and "General" give the shortest form.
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

// Copy and Cut write numbers this way: the text must read back as the very same double, in
// as few digits as that takes, with '.' whatever the locale.
TEST(GWRoundTripText, ShortestTextThatReadsBackAsTheSameDouble)
{
    // 0.1 + 0.2 needs 17 significant digits to come back exactly. Fixed notation holds through
    // 1e20 and 1e-7, while 1e21 and 9.99e-8 switch to an exponent.
    const struct
    {
        double value;
        const char *expected;
    } cases[] = {
        {0.000004, "0.000004"},
        {10.0, "10"},
        {0.123456789, "0.123456789"},
        {12.3456789, "12.3456789"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        {-0.0, "-0"},
        {1e-7, "0.0000001"},
        {9.99e-8, "9.99e-08"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {123456789012345.67, "123456789012345.67"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {-std::numeric_limits<double>::min(), "-2.2250738585072014e-308"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        const QString text = GWRoundTripText(c.value);
        EXPECT_EQ(QString::fromUtf8(c.expected), text);
        double back = 0.5;
        ASSERT_TRUE(GWParseWholeNumber(text, &back));
        // The sign is checked on its own because -0.0 == 0.0 compares true.
        EXPECT_EQ(std::signbit(c.value), std::signbit(back));
        EXPECT_EQ(c.value, back);
    }
    // A NaN's text must parse, and must give a NaN back.
    double back = 0.0;
    ASSERT_TRUE(GWParseWholeNumber(GWRoundTripText(std::nan("")), &back));
    EXPECT_TRUE(std::isnan(back));
}

// Numbers whose shortest text needs all 17 digits, and neighbours one step apart, still come
// back bit for bit.
TEST(GWRoundTripText, NeighbouringDoublesStayApart)
{
    for (double value : {0.000004, 12.3456789, 1e-300, 7e22, 0.9999999999999999}) {
        // The doubles one step below and one step above each value must also come back exactly, so
        // their texts must differ from the value's.
        for (double v : {std::nextafter(value, 0.0), value, std::nextafter(value, 1e308)}) {
            SCOPED_TRACE(v);
            double back = 0.0;
            ASSERT_TRUE(GWParseWholeNumber(GWRoundTripText(v), &back));
            EXPECT_EQ(v, back);
        }
    }
}

// The user's locale may write numbers with a comma; the grid's texts never do.
TEST(GWRoundTripText, CommaLocaleChangesNothing)
{
    // The name is copied because setlocale may overwrite the string it returns on a later call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char *comma = nullptr;
    // Locale names vary between systems, so the first of these that setlocale accepts is used.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) {
            comma = name;
            break;
        }
    }
    if (!comma)
        GTEST_SKIP() << "no comma-decimal locale installed";
    const QString text = GWRoundTripText(12.3456789);
    double back = 0.0;
    const bool parsed = GWParseWholeNumber(QStringLiteral("0.000004"), &back);
    // The locale is restored before any check, so the tests that follow run in the original
    // locale.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(QStringLiteral("12.3456789"), text);
    EXPECT_TRUE(parsed);
    EXPECT_EQ(0.000004, back);
}
