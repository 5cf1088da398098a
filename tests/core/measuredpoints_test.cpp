#include "paramdialog_fixture.h"
#include "plot_fixture.h"

#include "grid/xypairs.h"
#include "gridkit/celldatamap.h"
#include "gridkit/gwgridview.h"
#include "params/PointRecord.h"
#include "platform/pen.h"
#include "res/resource.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <climits>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Points read from a grid data source of the test's own, on the layout of a paint, with the
// plot frame and time scale set to round values: L 1000, R 21000 (20000 units for the time
// scale 100), B -11000, T -1000 (10000 units for conversion 0 to 1).
class MeasuredPointsTest : public PlotViewTest
{
protected:
    void SetUp() override
    {
        PlotViewTest::SetUp();
        dc = LaidOutSurface();
        g_pPointsData = &cells;
        g_rcPlot = RECT {1000, -1000, 21000, -11000};
        g_paramBox.m_timeScale = 100.0;
        view->m_nUnitsPerPixel = 26;
    }
    void TearDown() override
    {
        dc.reset();
        g_pPointsData = nullptr; // the cells go with the test
        for (XYPOINTREC &point : g_points)
            point = XYPOINTREC {0.0, 0, 0};
        PlotViewTest::TearDown();
    }
    // Grid row r (1 to 100) as typed: conversion and time.
    void Type(int row, const char *x, const char *t)
    {
        cells.SetCellText(row, 0, x, 0);
        cells.SetCellText(row, 1, t, 0);
    }
    void Draw() { view->DrawPoints(dc.get()); }
    // The symbols drawn: lines, ellipses and rectangles in drawing order.
    std::vector<DrawOp> Symbols() const
    {
        std::vector<DrawOp> ops;
        for (const DrawOp &op : rec.ops())
            if (op.kind == DrawOp::Line || op.kind == DrawOp::Ellipse
                || op.kind == DrawOp::Rectangle)
                ops.push_back(op);
        return ops;
    }

    CCellDataMap cells;
    std::unique_ptr<CDC> dc;
};

struct SymbolCase
{
    int symbol;
    DrawOp::Kind kind;
    COLORREF colour;
};

// Every symbol index: its shape, its colour group's pen and its size at the point's place.
// The point x 0.5, t 50 lies at (11000, -6000); h = 26 * 8 / 1.4 = 148.57, and the corners
// are truncated toward zero: 10851 and 11148 across, -6148 and -5851 up.
TEST_F(MeasuredPointsTest, EachSymbolHasItsShapeColourAndSize)
{
    const SymbolCase cases[] = {
        {0, DrawOp::Line, 0x0000FF},
        {1, DrawOp::Ellipse, 0x0000FF},
        {2, DrawOp::Rectangle, 0x0000FF},
        {3, DrawOp::Line, 0xFF0000},
        {4, DrawOp::Ellipse, 0xFF0000},
        {5, DrawOp::Rectangle, 0xFF0000},
        {6, DrawOp::Line, 0x008000}, // a darker green than the curves'
        {7, DrawOp::Ellipse, 0x008000},
        {8, DrawOp::Rectangle, 0x008000},
        {9, DrawOp::Line, 0x000000},
        {10, DrawOp::Ellipse, 0x000000},
        {11, DrawOp::Rectangle, 0x000000},
    };
    Type(7, "0.5", "50");
    for (const SymbolCase &c : cases) {
        SCOPED_TRACE(c.symbol);
        rec.clear();
        g_points[6].nSymbol = c.symbol;
        Draw();
        const std::vector<DrawOp> ops = Symbols();
        if (c.kind == DrawOp::Line) {
            ASSERT_EQ(ops.size(), 2u);
            // A diagonal cross: bottom-left to top-right, then top-left to bottom-right.
            EXPECT_EQ(ops[0].from, CPoint(10851, -6148));
            EXPECT_EQ(ops[0].to, CPoint(11148, -5851));
            EXPECT_EQ(ops[1].from, CPoint(10851, -5851));
            EXPECT_EQ(ops[1].to, CPoint(11148, -6148));
        } else {
            ASSERT_EQ(ops.size(), 1u);
            EXPECT_EQ(ops[0].box, CRect(10851, -6148, 11148, -5851));
        }
        for (const DrawOp &op : ops) {
            EXPECT_EQ(op.kind, c.kind);
            EXPECT_EQ(op.pen.color, c.colour);
            EXPECT_EQ(op.pen.width, 52);
            EXPECT_EQ(op.pen.style, PS_SOLID);
        }
    }
}

// On paper: 25 units per pixel, so h = 142.857 and the pen is 50 units wide.
TEST_F(MeasuredPointsTest, SymbolsOnPaperScaleWithTheUnitsPerPixel)
{
    view->m_nUnitsPerPixel = 25;
    Type(1, "0.5", "50");
    g_points[0].nSymbol = 2;
    Draw();
    const std::vector<DrawOp> ops = Symbols();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].box, CRect(10857, -6142, 11142, -5857));
    EXPECT_EQ(ops[0].pen.width, 50);
}

// The half size is units * 8.0 / 1.4, evaluated left to right: at 21 units per pixel that is
// 120.00000000000001, not the 120 of 21 * (8.0 / 1.4), so a point at x 140 has its left
// edge truncated to 19.
TEST_F(MeasuredPointsTest, HalfSizeMultipliesBeforeItDivides)
{
    view->m_nUnitsPerPixel = 21;
    Type(1, "0.5", "-4.3"); // x = 20000 * -4.3 / 100 + 1000 = 140
    g_points[0].nSymbol = 2;
    Draw();
    const std::vector<DrawOp> ops = Symbols();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].box, CRect(19, -6120, 260, -5880));
}

struct InUseCase
{
    const char *name;
    const char *x;
    const char *t;
    int inUse;
};

// Every paint marks each of the 100 rows in use or out of use from its cells; rows out of
// use are not drawn. A row emptied since the last paint loses its mark.
TEST_F(MeasuredPointsTest, RowsInUseHoldANonzeroConversionAndTime)
{
    const InUseCase cases[] = {
        {"a point", "0.5", "50", 1},
        {"time 0", "0.5", "0", 0},
        {"conversion 0", "0", "50", 0},
        {"time empty", "0.5", "", 0},
        {"text", "abc", "50", 0},
        {"conversion not a number", "nan", "50", 0},
        {"time not a number", "0.5", "nan", 0},
        {"negative values", "-0.5", "-50", 1},
        {"infinite time", "0.5", "inf", 1},
        {"tiny values", "1e-300", "1e-300", 1},
    };
    for (int i = 0; i < kPointRecordCount; ++i)
        g_points[i].bInUse = 1; // marks left by the grid's hooks or an earlier paint
    for (std::size_t i = 0; i < std::size(cases); ++i)
        Type(int(i) + 1, cases[i].x, cases[i].t);
    Type(100, "0.9", "90"); // the last row

    Draw();
    int drawn = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(g_points[i].bInUse, cases[i].inUse);
        drawn += cases[i].inUse;
    }
    for (int i = int(std::size(cases)); i < kPointRecordCount - 1; ++i)
        ASSERT_EQ(g_points[i].bInUse, 0) << "empty row " << i + 1;
    EXPECT_EQ(g_points[99].bInUse, 1);
    EXPECT_EQ(Symbols().size(), 2u * std::size_t(drawn + 1)); // crosses: two lines each

    Type(100, "", "90");
    Draw();
    EXPECT_EQ(g_points[99].bInUse, 0);
}

// Rows are drawn in row order, so a later row's symbol lies over an earlier one; a time of
// twice the scale lies right of the frame, at the height of its conversion.
TEST_F(MeasuredPointsTest, RowOrderAndPointsBeyondTheFrame)
{
    Type(2, "0.25", "200");
    Type(5, "0.25", "200");
    g_points[1].nSymbol = 4;
    g_points[4].nSymbol = 8;
    Draw();
    const std::vector<DrawOp> ops = Symbols();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].pen.color, 0xFF0000u);
    EXPECT_EQ(ops[1].pen.color, 0x008000u);
    EXPECT_EQ(ops[1].box, CRect(40851, -8648, 41148, -8351)); // centre (41000, -8500)
}

// The points' pens are released only after the pen selected before them is current again.
TEST_F(MeasuredPointsTest, LeavesThePenItFound)
{
    CPen marker;
    marker.CreatePen(PS_SOLID, 7, RGB(1, 2, 3));
    CPen *pOld = dc->SelectObject(&marker);
    const int releasedBefore = CGdiObject::ReleasedWhileSelectedCount();
    Type(1, "0.5", "50");
    Type(2, "0.6", "60");
    g_points[1].nSymbol = 5;
    Draw();
    dc->LineTo(0, 0);
    EXPECT_EQ(CGdiObject::ReleasedWhileSelectedCount(), releasedBefore);
    EXPECT_EQ(Lines().back().pen.color, RGB(1, 2, 3));
    dc->SelectObject(pOld);
}

// Without a grid there are no points: every row is out of use and nothing is drawn.
TEST_F(MeasuredPointsTest, NoGridDataSourceMeansNoPoints)
{
    Type(1, "0.5", "50");
    g_points[0].bInUse = 1;
    g_pPointsData = nullptr;
    Draw();
    EXPECT_EQ(g_points[0].bInUse, 0);
    EXPECT_TRUE(Symbols().empty());
}

struct ExtremeCase
{
    const char *name;
    const char *x;
    const char *t;
    double timeScale;
};

// Values typed into the grid, and a frozen time scale of 0, put points at positions beyond
// the int range or at no number at all. They saturate; the drawing neither fails nor hangs,
// on a real painter too.
TEST_F(MeasuredPointsTest, ExtremeValuesDrawNothingWrong)
{
    const ExtremeCase cases[] = {
        {"time scale 0", "0.5", "50", 0.0},
        {"time scale 0, negative time", "0.5", "-50", 0.0},
        {"time 1e308", "0.5", "1e308", 100.0},
        {"time -1e308", "0.5", "-1e308", 100.0},
        {"conversion 1e308", "1e308", "50", 100.0},
        {"conversion -1e308", "-1e308", "50", 100.0},
        {"infinite time", "0.5", "inf", 100.0},
        {"infinite conversion", "-inf", "50", 100.0},
        {"time scale not a number", "0.5", "50", std::numeric_limits<double>::quiet_NaN()},
        {"time scale infinite", "0.5", "50", kInf},
        {"time scale 1e-308", "0.5", "1e308", 1e-308},
    };
    QImage image(1000, 700, QImage::Format_RGB32);
    for (const ExtremeCase &c : cases) {
        SCOPED_TRACE(c.name);
        rec.clear();
        g_paramBox.m_timeScale = c.timeScale;
        Type(1, c.x, c.t);
        g_points[0].nSymbol = 1;
        Draw();
        const std::vector<DrawOp> ops = Symbols();
        ASSERT_EQ(ops.size(), 1u);
        const CRect &box = ops[0].box;
        EXPECT_LE(box.left, box.right);
        EXPECT_LE(box.top, box.bottom);

        image.fill(Qt::white);
        QPainter painter(&image);
        CDC onImage(&painter, kScreen);
        onImage.SetMapMode(MM_HIMETRIC);
        view->DrawPoints(&onImage);
    }
}

// In the paint the points come after the previous lines, unclipped, and before the current
// line, whose curve crosses over them.
TEST_F(MeasuredPointsTest, PaintDrawsPointsUnclippedBeforeTheCurrentLine)
{
    Type(1, "0.5", "10");
    Type(2, "0.5", "1000"); // far right of the frame
    g_points[0].nSymbol = 10;
    g_points[1].nSymbol = 10;
    rec.clear();
    CDC surface(nullptr, kScreen);
    surface.AttachRecorder(&rec);
    view->OnDraw(&surface);
    ASSERT_EQ(g_pPointsData, &cells); // a later paint makes no grid of its own
    std::vector<DrawOp::Kind> kinds;
    for (const DrawOp &op : rec.ops())
        if (op.kind == DrawOp::Ellipse || op.kind == DrawOp::IntersectClip
            || op.kind == DrawOp::ClearClip)
            kinds.push_back(op.kind);
    EXPECT_EQ(kinds,
        (std::vector<DrawOp::Kind> {DrawOp::ClearClip, DrawOp::ClearClip, DrawOp::Ellipse,
            DrawOp::Ellipse, DrawOp::IntersectClip}));
    EXPECT_EQ(g_points[1].bInUse, 1);
}

// The real view and dialog: paints of the view are counted.
class MouseMoveRepaintTest : public ParamDialogTest
{
protected:
    void MoveOverView() { view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(200, 150)); }
};

// A pending repaint is carried out once, at the first move over the view; moves while none
// is pending repaint nothing.
TEST_F(MouseMoveRepaintTest, APendingRepaintHappensOnceAtTheNextMove)
{
    MoveOverView();
    EXPECT_EQ(RepaintsSinceLastCheck(), 0);

    g_bRepaintPending = 1;
    MoveOverView();
    EXPECT_EQ(g_bRepaintPending, 0);
    EXPECT_EQ(RepaintsSinceLastCheck(), 1);
    MoveOverView();
    MoveOverView();
    EXPECT_EQ(RepaintsSinceLastCheck(), 0);

    // The mouse moving over the view's window, as Qt reports it.
    g_bRepaintPending = 1;
    QTest::mouseMove(view->GetWidget(), QPoint(300, 200));
    EXPECT_EQ(RepaintsSinceLastCheck(), 1);
    EXPECT_EQ(g_bRepaintPending, 0);
}

// A click on a grid cell repaints the plot at once, and once more at the next move over the
// plot; that second paint draws the point the first one marked in use.
TEST_F(MouseMoveRepaintTest, AGridClickOwesOneRepaintAtTheNextMove)
{
    auto *grid = dynamic_cast<CXYPairs *>(g_paramBox.GetDlgItem(IDC_POINTS_GRID));
    ASSERT_NE(grid, nullptr);
    CGWGridView *gridView = grid->GetGridView();
    const QModelIndex cell = gridView->model()->index(5, 1);
    gridView->scrollTo(cell);
    QTest::mouseClick(
        gridView->viewport(), Qt::LeftButton, {}, gridView->visualRect(cell).center());
    EXPECT_EQ(g_bRepaintPending, 1);
    EXPECT_EQ(RepaintsSinceLastCheck(), 1);

    MoveOverView();
    EXPECT_EQ(RepaintsSinceLastCheck(), 1);
    MoveOverView();
    EXPECT_EQ(RepaintsSinceLastCheck(), 0);
}

} // namespace
