#include "paramdialog_fixture.h"
#include "plot_fixture.h"

#include "gridkit/gwdatasource.h"
#include "params/PointRecord.h"
#include "platform/pen.h"
#include "plot/LineColors.h"
#include "plot/RateLaw.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr LONG kTableFontHeight = -360;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const char *const kHeaders[]
    = {"N (Reaction Order)", "k (Rate Constant)", "C0 (Initial Concen.)", "Sum of Delta Squared"};

class ParameterTableTest : public PlotViewTest
{
protected:
    // The table alone, on the layout of a paint, in the band and at the scale given.
    void DrawTable(const RECT &band, int unitsPerPixel)
    {
        auto dc = LaidOutSurface();
        g_rcTable = band;
        view->m_nUnitsPerPixel = unitsPerPixel;
        view->DrawParameterTable(dc.get());
    }
    std::vector<DrawOp> TableTexts() const { return Texts(kTableFontHeight); }
    // The texts drawn with their top on row r's top line.
    std::vector<std::string> RowTexts(int rowTop) const
    {
        std::vector<std::string> texts;
        for (const DrawOp &op : TableTexts())
            if (op.at.y == rowTop)
                texts.push_back(op.text);
        return texts;
    }
    // The text drawn in a paint's table for the current line's N.
    std::string CurrentNText(double N)
    {
        ResetPlotState();
        g_paramBox.m_N = N;
        DrawTable(RECT {0, 0, 6000, -700}, 26);
        const std::vector<std::string> row1 = RowTexts(-200);
        return row1.empty() ? "<none>" : row1.front();
    }
};

struct LayoutCase
{
    const char *name;
    RECT band;
    int unitsPerPixel;
    int H, W, X0, Y1; // row height, column width, grid origin
    int redSampleY;
};

// Grid lines, samples, headers and the current line's values to the logical unit.
TEST_F(ParameterTableTest, LayoutToTheUnit)
{
    const LayoutCase cases[] = {
        {"screen", {0, 0, 6000, -700}, 26, -100, 1000, 500, -100, -250},
        // -500 / 7 is -71, not -72; (3 * -71) / 2 is -106.
        {"divisions truncate toward zero", {0, 0, 6005, -500}, 26, -71, 1000, 500, -71, -177},
        {"printing: 25 units per pixel", {1863, 0, 26543, -2692}, 25, -384, 4113, 3919, -384, -960},
        {"frame narrower than its margins: laid out leftward", {6000, 0, 0, -700}, 26, -100, -1000,
            5500, -100, -250},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlotState();
        DrawTable(c.band, c.unitsPerPixel);
        const auto x = [&](int col) { return c.X0 + col * c.W; };
        const auto y = [&](int line) { return c.Y1 + line * c.H; };

        // Six horizontal lines, then six vertical ones; the top-left cell has neither its
        // top nor its left border.
        std::vector<DrawOp> grid;
        for (const DrawOp &op : Lines())
            if (op.pen.width == c.unitsPerPixel)
                grid.push_back(op);
        ASSERT_EQ(grid.size(), 12u);
        for (int j = 0; j <= 5; ++j) {
            SCOPED_TRACE(grid[std::size_t(j)]);
            EXPECT_EQ(grid[std::size_t(j)].from, CPoint(x(j == 0 ? 1 : 0), y(j)));
            EXPECT_EQ(grid[std::size_t(j)].to, CPoint(x(5), y(j)));
            EXPECT_EQ(grid[std::size_t(j)].pen.color, RGB(0, 0, 0));
        }
        for (int col = 0; col <= 5; ++col) {
            const DrawOp &line = grid[std::size_t(6 + col)];
            SCOPED_TRACE(line);
            EXPECT_EQ(line.from, CPoint(x(col), y(col == 0 ? 1 : 0)));
            EXPECT_EQ(line.to, CPoint(x(col), y(5)));
        }

        // The samples: red, blue, green, black, four pixels wide, across the middle of
        // column 0 of rows 1 to 4.
        std::vector<DrawOp> samples;
        for (const DrawOp &op : Lines())
            if (op.pen.width == 4 * c.unitsPerPixel)
                samples.push_back(op);
        ASSERT_EQ(samples.size(), 4u);
        const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 0), RGB(0, 0, 0)};
        EXPECT_EQ(samples[0].from.y, c.redSampleY);
        for (int r = 1; r <= 4; ++r) {
            const DrawOp &sample = samples[std::size_t(r - 1)];
            SCOPED_TRACE(sample);
            const int middle = c.Y1 + ((2 * r + 1) * c.H) / 2;
            EXPECT_EQ(sample.from, CPoint(c.X0 + c.W / 8, middle));
            EXPECT_EQ(sample.to, CPoint(c.X0 + (7 * c.W) / 8, middle));
            EXPECT_EQ(sample.pen.color, colours[r - 1]);
        }
        EXPECT_EQ(Lines().size(), 16u);

        // Headers on line 0, then the current line's values on line 1, column after column,
        // each centred on its column in the table font.
        const std::vector<DrawOp> texts = TableTexts();
        ASSERT_EQ(texts.size(), 8u);
        const char *expected[]
            = {kHeaders[0], kHeaders[1], kHeaders[2], kHeaders[3], "1", "0.05", "1", "0"};
        for (int i = 0; i < 8; ++i) {
            const DrawOp &text = texts[std::size_t(i)];
            SCOPED_TRACE(text);
            const int col = i % 4 + 1;
            EXPECT_EQ(text.text, expected[i]);
            EXPECT_EQ(text.at, CPoint(x(col) + (c.W - text.extent.cx) / 2, y(i / 4)));
            EXPECT_EQ(text.font.face, "Times New Roman");
        }
        EXPECT_EQ(rec.ofKind(DrawOp::Text).size(), 8u);
    }
}

// A text wider than its column still stands centred on it, running over both borders.
TEST_F(ParameterTableTest, WideTextIsCentredOverItsColumnUnclipped)
{
    DrawTable(RECT {0, 0, 600, -700}, 26); // columns of 100 units
    const DrawOp header = TableTexts().front();
    ASSERT_GT(header.extent.cx, 100);
    EXPECT_EQ(header.at.x, 150 + (100 - header.extent.cx) / 2);
    EXPECT_LT(header.at.x, 150);
    EXPECT_GT(header.at.x + header.extent.cx, 250);
    for (const DrawOp &op : rec.ops())
        EXPECT_NE(op.kind, DrawOp::IntersectClip);
}

struct ValueCase
{
    const char *name;
    double value;
    const char *text;
};

// Each value shows the fewest decimals that pass the display rule.
TEST_F(ParameterTableTest, ValueDecimals)
{
    const ValueCase cases[] = {
        {"whole", 1.0, "1"},
        {"eighth", 0.125, "0.125"},
        {"third", 1.0 / 3.0, "0.33333333"},
        {"negative quarter", -0.25, "-0.25"},
        {"below the tolerance", 1e-08, "0"},
        {"time of conversion 0.99", 92.10340371976181, "92.10340372"},
        {"beyond the int range after scaling", 3e9, "3000000000.00000000"},
        {"not a number", kNaN, "nan"},
        {"infinity", kInf, "inf"},
        {"minus infinity", -kInf, "-inf"},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CurrentNText(c.value), c.text);
    }
}

// Every value cell of the 99-character buffer: a value whose fixed form would be longer is
// shown in the exponent form with the same precision, never cut off or written past.
TEST_F(ParameterTableTest, ValuesTooLongForTheBufferTakeTheExponentForm)
{
    const ValueCase cases[] = {
        {"1e90: 99 characters, still fixed", 1e90, nullptr},
        {"-1e90: 100 characters", -1e90, "-1.00000000e+090"},
        {"1e91", 1e91, "1.00000000e+091"},
        {"1e308", 1e308, "1.00000000e+308"},
        {"-1e308", -1e308, "-1.00000000e+308"},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = CurrentNText(c.value);
        EXPECT_LE(text.size(), 99u);
        if (c.text)
            EXPECT_EQ(text, c.text);
        else
            EXPECT_EQ(text.size(), 99u);
        EXPECT_NEAR(std::strtod(text.c_str(), nullptr) / c.value, 1.0, 1e-8);
    }

    // All sixteen cells at once, under the sanitizers too.
    ResetPlotState();
    CParamBox &s = g_paramBox;
    s.m_N = s.m_k = s.m_Ca0 = -1e308;
    for (int j = 0; j < 3; ++j) {
        s.m_prevShown[j] = 1;
        s.m_prevN[j] = s.m_prevK[j] = s.m_prevCa0[j] = 1e308;
    }
    DrawTable(RECT {0, 0, 6000, -700}, 26);
    EXPECT_EQ(TableTexts().size(), 4u + 16u);
    for (const DrawOp &op : TableTexts())
        EXPECT_LT(op.text.size(), 100u);
}

// Previous lines that are not shown leave their rows without values, whatever they hold;
// their samples are drawn all the same.
TEST_F(ParameterTableTest, OnlyShownPreviousLinesListTheirValues)
{
    CParamBox &s = g_paramBox;
    for (int j = 0; j < 3; ++j) {
        s.m_prevN[j] = 2.0 + j;
        s.m_prevK[j] = 0.5;
        s.m_prevCa0[j] = 3.0;
    }
    s.m_prevShown[1] = 1; // previous line 2 only
    DrawTable(RECT {0, 0, 6000, -700}, 26);

    EXPECT_EQ(RowTexts(-200).size(), 4u); // the current line
    EXPECT_TRUE(RowTexts(-300).empty()); // previous line 1
    const std::vector<std::string> line2 = RowTexts(-400);
    ASSERT_EQ(line2.size(), 4u);
    EXPECT_EQ(line2[0], "3");
    EXPECT_EQ(line2[1], "0.5");
    EXPECT_EQ(line2[2], "3");
    EXPECT_EQ(line2[3], "0"); // its sum
    EXPECT_TRUE(RowTexts(-500).empty()); // previous line 3
    EXPECT_EQ(Lines().size(), 16u); // 12 grid lines and all 4 samples
}

// The table's pens are released only after the pen selected before it is current again; its
// font stays selected.
TEST_F(ParameterTableTest, LeavesThePenItFoundAndItsFontSelected)
{
    auto dc = LaidOutSurface();
    CPen marker;
    marker.CreatePen(PS_SOLID, 7, RGB(1, 2, 3));
    CPen *pOld = dc->SelectObject(&marker);
    const int releasedBefore = CGdiObject::ReleasedWhileSelectedCount();

    view->DrawParameterTable(dc.get());
    dc->LineTo(0, 0);
    dc->TextOut(0, 0, "after");

    EXPECT_EQ(CGdiObject::ReleasedWhileSelectedCount(), releasedBefore);
    EXPECT_EQ(rec.ofKind(DrawOp::ReleasedWhileSelected).size(), 0u);
    EXPECT_EQ(Lines().back().pen.color, RGB(1, 2, 3));
    EXPECT_EQ(Lines().back().pen.width, 7);
    EXPECT_EQ(rec.ofKind(DrawOp::Text).back().font.height, kTableFontHeight);
    dc->SelectObject(pOld);
}

// With k compensated, the paint's table shows k as it stood before the compensation; the
// compensated k reaches the table at the following paint.
TEST_F(ParameterTableTest, CompensatedKReachesTheTableAtTheNextPaint)
{
    g_paramBox.m_bCompensateK = 1;
    g_paramBox.m_N = 2.0;
    g_paramBox.m_bFreezeTimeScale = 1;
    g_paramBox.m_timeScale = 100.0;
    const auto tableK = [&] {
        const std::vector<DrawOp> texts = Texts(kTableFontHeight);
        return texts.size() > 5 ? texts[5].text : std::string("<none>");
    };
    Paint();
    EXPECT_EQ(tableK(), "0.05");
    const double compensated = CompensatedK(100.0, 2.0, 1.0);
    EXPECT_EQ(g_paramBox.m_k, compensated);
    Paint();
    EXPECT_EQ(tableK(), "0.99"); // 0.9899999999999991, shown with two decimals
}

// The real dialog and its points grid: the sums come from the points in use.
class ParameterTableSumsTest : public ParamDialogTest
{
protected:
    // The texts of the table's row of the current line, in column order.
    std::vector<std::string> CurrentLineTexts() const
    {
        std::vector<std::string> texts;
        const std::vector<DrawOp> all = Texts(kTableFontHeight);
        for (std::size_t i = 4; i < all.size() && texts.size() < 4; ++i)
            texts.push_back(all[i].text);
        return texts;
    }
};

// A point stored in the grid without a selection report is marked in use by the paint's
// points, after its table has summed: it joins the sums at the paint after that one.
TEST_F(ParameterTableSumsTest, APointStoredWithoutAReportJoinsTheSumAtTheSecondPaint)
{
    ASSERT_NE(g_pPointsData, nullptr);
    g_paramBox.m_N = 2.0; // the conversion at time 20 is 0.5
    g_pPointsData->SetCellDouble(3, 0, 0.6, 0);
    g_pPointsData->SetCellDouble(3, 1, 20.0, 0);

    Paint();
    EXPECT_EQ(CurrentLineTexts(), (std::vector<std::string> {"2", "0.05", "1", "0"}));
    EXPECT_EQ(g_points[2].bInUse, 1);
    Paint();
    EXPECT_EQ(CurrentLineTexts(), (std::vector<std::string> {"2", "0.05", "1", "0.01"}));

    // Emptied, the row is still summed by the table of the paint that clears its mark.
    g_pPointsData->SetCellText(3, 0, "", 0);
    Paint();
    EXPECT_EQ(CurrentLineTexts().back(), "0.25"); // (0 - 0.5) squared
    EXPECT_EQ(g_points[2].bInUse, 0);
    Paint();
    EXPECT_EQ(CurrentLineTexts().back(), "0");
}

} // namespace
