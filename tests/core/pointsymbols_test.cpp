/*
 * Checks the point-symbol and line colour tables. Each of the twelve symbol indices gives a colour
 * group, a shape and a bitmap resource id. The record array holds 100 zeroed records. The curve,
 * table-sample and symbol-pen colours agree except for green.
 */
#include "params/PointRecord.h"
#include "params/PointSymbols.h"
#include "plot/LineColors.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

TEST(PointSymbols, IndexGivesColourGroupShapeAndBitmap)
{
    // Indices run in colour groups of three, each group as cross, circle, square: index 4 is a
    // blue circle with bitmap 155.
    const struct
    {
        SymbolColourGroup group;
        SymbolShape shape;
        UINT bitmap;
    } table[kSymbolCount] = {
        {SYMBOL_RED, SYMBOL_CROSS, 152},
        {SYMBOL_RED, SYMBOL_CIRCLE, 161},
        {SYMBOL_RED, SYMBOL_SQUARE, 162},
        {SYMBOL_BLUE, SYMBOL_CROSS, 157},
        {SYMBOL_BLUE, SYMBOL_CIRCLE, 155},
        {SYMBOL_BLUE, SYMBOL_SQUARE, 156},
        {SYMBOL_GREEN, SYMBOL_CROSS, 160},
        {SYMBOL_GREEN, SYMBOL_CIRCLE, 158},
        {SYMBOL_GREEN, SYMBOL_SQUARE, 159},
        {SYMBOL_BLACK, SYMBOL_CROSS, 154},
        {SYMBOL_BLACK, SYMBOL_CIRCLE, 163},
        {SYMBOL_BLACK, SYMBOL_SQUARE, 153},
    };
    for (int index = 0; index < kSymbolCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(SymbolColourGroupOf(index), table[index].group);
        EXPECT_EQ(SymbolShapeOf(index), table[index].shape);
        EXPECT_EQ(SymbolBitmapId(index), table[index].bitmap);
    }
}

TEST(PointRecords, OneZeroedRecordPerGridDataRow)
{
    EXPECT_EQ(std::size(g_points), 100u);
    for (const XYPOINTREC &rec : g_points) {
        EXPECT_EQ(rec.dDeltaXSq, 0.0);
        EXPECT_EQ(rec.nSymbol, 0);
        EXPECT_EQ(rec.bInUse, 0);
    }
}

// The same four line colours, written as COLORREF in one place and as components in another.
TEST(LineColors, TableSamplesMatchCurvesAndSymbolsDifferOnlyInGreen)
{
    for (int line = 0; line < kLineCount; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(kTableSampleColors[line], kCurveColors[line]);
        if (line != LINE_PREV2) {
            EXPECT_EQ(kSymbolPenColors[line], kCurveColors[line]);
        }
    }
    // Pinning two curve colours by component catches a change made to every table at once.
    EXPECT_EQ(kCurveColors[LINE_CURRENT], RGB(255, 0, 0));
    EXPECT_EQ(kCurveColors[LINE_PREV1], RGB(0, 0, 255));
    EXPECT_EQ(kSymbolPenColors[SYMBOL_GREEN], RGB(0, 128, 0));
}

} // namespace
