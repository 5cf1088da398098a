/*
 * Each test builds a fresh CCellDataMap and checks sheet naming, numeric reads of text and number
 * cells, the text a number shows under a cell format, and that writes to a negative row or a
 * missing sheet leave the map as it was.
 */
#include "gridkit/celldatamap.h"

#include <gtest/gtest.h>

TEST(CCellDataMap, StartsWithOneSheetNamedSheet1)
{
    CCellDataMap data;
    EXPECT_EQ(1, data.GetSheetCount());
    EXPECT_EQ(QStringLiteral("Sheet1"), data.GetSheetName(0));
    data.SetSheetName(0, QStringLiteral("Sheet 0"));
    // With one sheet, the test expects index -1 to read the same name that was just set on index
    // 0.
    EXPECT_EQ(QStringLiteral("Sheet 0"), data.GetSheetName(-1));
}

TEST(CCellDataMap, GetCellDoubleSetsZeroFirstAndReadsTextsByTheirLeadingNumber)
{
    CCellDataMap data;
    data.SetCellText(1, 0, "0.75 measured");
    data.SetCellText(2, 0, "n/a");
    data.SetCellDouble(3, 0, -1.5);
    const struct
    {
        int row;
        double expected;
    } cases[] = {{0, 0.0}, {1, 0.75}, {2, 0.0}, {3, -1.5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        // Starting from 99.0 means a read that left value untouched would fail, so a result of 0.0
        // shows that the call wrote it.
        double value = 99.0;
        data.GetCellDouble(c.row, 0, value, 0);
        EXPECT_EQ(c.expected, value);
    }
    double value = 99.0;
    data.GetCellDouble(1, 0, value, 5); // no such sheet
    EXPECT_EQ(0.0, value);
}

TEST(CCellDataMap, NumbersShowInTheCellsFormat)
{
    CCellDataMap data;
    data.SetCellFormat(1, 0, QStringLiteral("0.00000"));
    data.SetCellDouble(1, 0, 0.5, 0);
    data.SetCellDouble(1, 1, 0.5, 0);
    EXPECT_EQ(QStringLiteral("0.50000"), data.GetCellText(1, 0));
    // Only (1,0) has a format, so (1,1) shows the same 0.5 without padding.
    EXPECT_EQ(QStringLiteral("0.5"), data.GetCellText(1, 1));
    double value = 0.0;
    data.GetCellDouble(1, 0, value);
    EXPECT_EQ(0.5, value) << "the number is kept, not its rounded text";
}

TEST(CCellDataMap, WritesOutsideTheStoreAreIgnored)
{
    CCellDataMap data;
    data.SetCellText(-1, 0, "x");
    // The first write targets row -1 and the second targets sheet 3, which does not exist; neither
    // reaches cell (0,0).
    data.SetCellText(0, 0, "x", 3);
    EXPECT_TRUE(data.GetCellText(-1, 0).isEmpty());
    EXPECT_TRUE(data.GetCellText(0, 0).isEmpty());
}
