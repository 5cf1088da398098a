// The squared differences of the measured points against the parameter lines, computed on a
// cell store of its own: the computation needs no grid object.

#include "grid/xypairs.h"
#include "gridkit/celldatamap.h"
#include "params/ParamBox.h"
#include "params/PointRecord.h"
#include "params/SharedState.h"
#include "plot_fixture.h"
#include "roundsto.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class DeltaXSquaredTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetPlotState();
        g_pPointsData = &cells;
    }
    void TearDown() override { ResetPlotState(); }

    // A point in grid row r; a zero value leaves its cell empty, as an emptied cell is.
    void SetPoint(int row, double x, double t, int inUse = 1)
    {
        if (x != 0.0)
            cells.SetCellDouble(row, 0, x, 0);
        if (t != 0.0)
            cells.SetCellDouble(row, 1, t, 0);
        g_points[row - 1].bInUse = inUse;
    }
    void SetCurrentLine(double N, double k, double Ca0)
    {
        g_paramBox.m_N = N;
        g_paramBox.m_k = k;
        g_paramBox.m_Ca0 = Ca0;
    }
    void SetPreviousLine(int line, int shown, double N, double k, double Ca0)
    {
        g_paramBox.m_prevShown[line - 1] = shown;
        g_paramBox.m_prevN[line - 1] = N;
        g_paramBox.m_prevK[line - 1] = k;
        g_paramBox.m_prevCa0[line - 1] = Ca0;
    }
    static void PresetSums(double value)
    {
        for (double &sum : g_paramBox.m_sumDeltaSq)
            sum = value;
    }
    // Current line, previous lines 1, 2, 3.
    static std::array<double, 4> Sums()
    {
        const double *s = g_paramBox.m_sumDeltaSq;
        return {s[kSumCurrentLine], s[SumSlotOfPrevLine(1)], s[SumSlotOfPrevLine(2)],
            s[SumSlotOfPrevLine(3)]};
    }
    CGWCellValue Shown(int row) const { return cells.GetCellValue(row, 3, 0); }

    CCellDataMap cells;
};

// One point in use against one line: the record, column 3 and the sum all get (x - m)^2,
// with the line's conversion m in the form that limits only the general formula.
TEST_F(DeltaXSquaredTest, OnePointAgainstTheCurrentLine)
{
    struct Case
    {
        const char *what;
        double N, k, Ca0, x, t;
        double d; // exact, when digits is null
        const char *digits; // else the rounded |x - m|
    };
    const Case cases[] = {
        {"second order at half conversion", 2, 0.05, 1, 0.75, 20, 0.0625, nullptr},
        {"second order, Ca0 2", 2, 0.05, 2, 0, 20, 0, "0.666666666667"},
        {"order 0.5 beyond completion is limited to 1", 0.5, 0.05, 1, 0.5, 40, 0.25, nullptr},
        {"order 0.5, negative base squared", 0.5, 0.05, 1, 0.5, 60, 0.0625, nullptr},
        {"order 0.3, negative base is no number: 0", 0.3, 0.05, 1, 0.5, 60, 0.25, nullptr},
        {"starting line; an empty x adds m squared", 1, 0.05, 1, 0, 10, 0, "0.393469340287"},
        {"N 1.0000001 takes the general formula", 1.0000001, 0.05, 1, 0, 10, 0, "0.39346933338"},
        {"N 0.9999999 takes the general formula", 0.9999999, 0.05, 1, 0, 10, 0, "0.39346934753"},
        {"first order before time 0 stays below 0", 1, 0.05, 1, 0, -5, 0, "0.284025416688"},
        {"second order before time 0 is limited to 0", 2, 0.05, 1, 0.5, -5, 0.25, nullptr},
        {"Ca0 of 0", 2, 0.05, 0, 0.5, 20, 0.25, nullptr},
        {"negative Ca0 to a broken power", 1.5, 0.05, -1, 0.5, 20, 0.25, nullptr},
        {"k of 0", 2, 0, 1, 0.5, 20, 0.25, nullptr},
        {"an empty time: m is 0", 2, 0.05, 1, 0.5, 0, 0.25, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetPlotState();
        g_pPointsData = &cells;
        cells = CCellDataMap();
        SetCurrentLine(c.N, c.k, c.Ca0);
        SetPoint(7, c.x, c.t);

        CXYPairs::ComputeDeltaXSquared();

        const double d = g_points[6].dDeltaXSq;
        if (c.digits)
            EXPECT_TRUE(RoundsTo(std::sqrt(d), c.digits));
        else
            EXPECT_EQ(d, c.d);
        EXPECT_EQ(Shown(7).kind, CGWCellValue::Number);
        EXPECT_EQ(Shown(7).number, d);
        EXPECT_EQ(g_paramBox.m_sumDeltaSq[kSumCurrentLine], d);
    }
}

// Rows in use are summed for the current line and for each shown previous line; only the
// current line's differences are kept and shown. A row out of use keeps what it showed, and
// the concentration a user typed in column 2 is not the line's.
TEST_F(DeltaXSquaredTest, SumsTheRowsInUseForTheCurrentAndEachShownLine)
{
    SetCurrentLine(2, 0.05, 1); // m(20) = 0.5, m(60) = 0.75
    SetPreviousLine(1, 1, 0.5, 0.05, 1); // m(20) = m(60) = 0.75
    SetPreviousLine(2, 0, 2, 0.05, 1); // not shown
    SetPreviousLine(3, 1, 2, 0.05, 1);
    SetPoint(1, 0.75, 20);
    SetPoint(2, 0.625, 60);
    SetPoint(50, 1.0, 20);
    cells.SetCellDouble(50, 2, 5.0, 0);
    SetPoint(100, 0.5, 20);
    cells.SetCellText(100, 3, "typed", 0);
    SetPoint(3, 1.5, 20, 0);
    g_points[2].dDeltaXSq = 7.0;
    cells.SetCellDouble(3, 3, 7.0, 0);
    PresetSums(9.0);

    CXYPairs::ComputeDeltaXSquared();

    EXPECT_EQ(Sums(), (std::array<double, 4> {0.328125, 0.140625, 0.0, 0.328125}));
    struct Row
    {
        int row;
        double d;
    };
    for (const Row &r :
        {Row {1, 0.0625}, Row {2, 0.015625}, Row {50, 0.25}, Row {100, 0.0}, Row {3, 7.0}}) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(g_points[r.row - 1].dDeltaXSq, r.d);
        EXPECT_EQ(Shown(r.row).kind, CGWCellValue::Number);
        EXPECT_EQ(Shown(r.row).number, r.d);
    }
    EXPECT_EQ(Shown(4).kind, CGWCellValue::Empty);
}

TEST_F(DeltaXSquaredTest, NoRowInUseZeroesTheSumsAndWritesNoCell)
{
    SetPreviousLine(1, 1, 2, 0.05, 1);
    SetPoint(1, 0.75, 20, 0);
    SetPoint(100, 0.75, 20, 0);
    PresetSums(9.0);

    CXYPairs::ComputeDeltaXSquared();

    EXPECT_EQ(Sums(), (std::array<double, 4> {}));
    for (int row = 0; row <= 101; ++row)
        EXPECT_EQ(Shown(row).kind, CGWCellValue::Empty) << row;
}

// Marks can outlive the grid's cells (the grid window is gone, the plot still paints): with
// no cell store there is nothing to read, so the sums are 0 and the records stay as they are.
TEST_F(DeltaXSquaredTest, WithoutACellStoreNothingIsReadAndTheSumsAre0)
{
    SetPreviousLine(2, 1, 2, 0.05, 1);
    SetPoint(1, 0.75, 20);
    g_points[0].dDeltaXSq = 3.0;
    PresetSums(9.0);
    g_pPointsData = nullptr;

    CXYPairs::ComputeDeltaXSquared();

    EXPECT_EQ(Sums(), (std::array<double, 4> {}));
    EXPECT_EQ(g_points[0].dDeltaXSq, 3.0);
}

} // namespace
