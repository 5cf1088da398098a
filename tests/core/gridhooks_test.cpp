// The points grid's hooks in the real "Parameters" dialog, driven by clicks and keys: rows
// marked in use, recomputation, repaints of the grid and the plot, symbol steps and bitmaps.

#include "grid/xypairs.h"
#include "gridkit/gwdatasource.h"
#include "gridkit/gwgridview.h"
#include "paramdialog_fixture.h"
#include "params/PointRecord.h"
#include "platform/bitmap.h"
#include "res/resource.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The parts of a widget that were painted.
class PaintedRegion : public QObject
{
public:
    QRegion region;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

class GridHooksTest : public ParamDialogTest
{
protected:
    void SetUp() override
    {
        ParamDialogTest::SetUp();
        grid = dynamic_cast<CXYPairs *>(g_paramBox.GetDlgItem(IDC_POINTS_GRID));
        ASSERT_NE(grid, nullptr);
        data = grid->GetDataSource();
        ASSERT_EQ(g_pPointsData, data);
        // Second order: m(20) = 0.5 and m(60) = 0.75 exactly.
        g_paramBox.m_N = 2.0;
        View()->viewport()->installEventFilter(&painted);
    }

    CGWGridView *View() const { return grid->GetGridView(); }
    QModelIndex Index(int row, int col) const { return View()->model()->index(row, col); }
    // Where the cell is shown now, in the grid's viewport.
    QRect CellRect(int row, int col) const { return View()->visualRect(Index(row, col)); }
    // Scrolls the grid so that the row is shown in the middle.
    void CentreRow(int row) const
    {
        View()->scrollTo(Index(row, 0), QAbstractItemView::PositionAtCenter);
    }
    void ClickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        View()->scrollTo(Index(row, col));
        QTest::mouseClick(View()->viewport(), button, {}, CellRect(row, col).center());
    }
    void TypeIntoCell(int row, int col, const char *text)
    {
        ClickCell(row, col);
        const QString keys = QString::fromLatin1(text);
        QTest::keyClick(View(), keys.at(0).toLatin1());
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, View());
        QTest::keyClicks(editor, keys.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void SetPoint(int row, double x, double t)
    {
        data->SetCellDouble(row, 0, x, 0);
        data->SetCellDouble(row, 1, t, 0);
    }
    static void ClearMarks()
    {
        for (XYPOINTREC &point : g_points)
            point.bInUse = 0;
    }
    static std::set<int> MarkedRows()
    {
        std::set<int> rows;
        for (int i = 0; i < kPointRecordCount; ++i)
            if (g_points[i].bInUse == 1)
                rows.insert(i + 1);
        return rows;
    }
    // What the grid painted since the last call, after the event queue has run.
    QRegion PaintedSinceLastCheck()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QRegion region = painted.region;
        painted.region = QRegion();
        return region;
    }
    // The part of the cell that is in view was painted.
    bool WasPainted(const QRegion &region, int row, int col) const
    {
        const QRect shown = CellRect(row, col) & View()->viewport()->rect();
        return !shown.isEmpty() && region.intersected(shown) == QRegion(shown);
    }
    double ShownNumber(int row) const { return data->GetCellValue(row, 3, 0).number; }

    CXYPairs *grid = nullptr;
    CGWDataSource *data = nullptr;
    PaintedRegion painted;
};

// A selection on row 5 marks rows 4, 5 and 6 (not 3 or 7), sums them at once, shows their
// differences in column 3 and repaints those three cells and the plot.
TEST_F(GridHooksTest, SelectionMarksTheRowAndItsNeighboursRecomputesAndRepaints)
{
    g_paramBox.m_prevShown[0] = 1; // previous line 1: order 0.5, m(20) = m(60) = 0.75
    g_paramBox.m_prevN[0] = 0.5;
    g_paramBox.m_prevK[0] = 0.05;
    g_paramBox.m_prevCa0[0] = 1.0;
    g_paramBox.m_prevN[1] = 2.0; // previous line 2 holds a line but is not shown
    g_paramBox.m_prevK[1] = 0.05;
    g_paramBox.m_prevCa0[1] = 1.0;
    g_paramBox.m_prevShown[2] = 1; // previous line 3: the current line's values
    g_paramBox.m_prevN[2] = 2.0;
    g_paramBox.m_prevK[2] = 0.05;
    g_paramBox.m_prevCa0[2] = 1.0;
    CentreRow(5);
    ClickCell(5, 1);
    PaintedSinceLastCheck();
    RepaintsSinceLastCheck();
    SetPoint(3, 1.5, 20);
    SetPoint(4, 0.75, 20);
    SetPoint(5, 0.625, 60);
    SetPoint(6, 1.0, 20);
    SetPoint(7, -0.25, 60);

    ClickCell(5, 0);

    EXPECT_EQ(MarkedRows(), (std::set<int> {4, 5, 6}));
    const double *sums = g_paramBox.m_sumDeltaSq;
    EXPECT_EQ(sums[kSumCurrentLine], 0.328125);
    EXPECT_EQ(sums[SumSlotOfPrevLine(1)], 0.078125);
    EXPECT_EQ(sums[SumSlotOfPrevLine(2)], 0.0);
    EXPECT_EQ(sums[SumSlotOfPrevLine(3)], 0.328125);
    EXPECT_EQ((std::array<double, 3> {ShownNumber(4), ShownNumber(5), ShownNumber(6)}),
        (std::array<double, 3> {0.0625, 0.015625, 0.25}));
    EXPECT_EQ(data->GetCellText(4, 3, 0).toStdString(), "0.06250");
    EXPECT_EQ(data->GetCellValue(3, 3, 0).kind, CGWCellValue::Empty);
    EXPECT_EQ(data->GetCellValue(7, 3, 0).kind, CGWCellValue::Empty);

    const QRegion region = PaintedSinceLastCheck();
    for (int row : {4, 5, 6})
        EXPECT_TRUE(WasPainted(region, row, 3)) << row;
    EXPECT_FALSE(WasPainted(region, 6, 2)) << "only the cells that changed";
    EXPECT_GT(RepaintsSinceLastCheck(), 0);
}

// Only rows 1 to 100 hold points: row 0 and rows beyond 100 are neither read nor marked.
TEST_F(GridHooksTest, SelectionAtTheEdgesMarksOnlyPointRows)
{
    for (int row : {1, 2, 3, 98, 99, 100})
        SetPoint(row, 0.75, 20);
    const struct
    {
        int row;
        std::set<int> marked;
    } cases[] = {{0, {1}}, {1, {1, 2}}, {100, {99, 100}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        ClearMarks();
        ClickCell(c.row, 0);
        EXPECT_EQ(MarkedRows(), c.marked);
        EXPECT_EQ(g_paramBox.m_sumDeltaSq[kSumCurrentLine], 0.0625 * double(c.marked.size()));
    }
}

// A zero or a value that is not a number is no point; a row already marked stays marked
// when its x becomes 0 and then counts with x = 0.
TEST_F(GridHooksTest, ZeroOrNotANumberIsNoPointButAMarkedRowStaysMarked)
{
    SetPoint(20, 0.0, 20);
    SetPoint(21, 0.5, kNaN);
    SetPoint(22, kNaN, 20);
    ClickCell(21, 0);
    EXPECT_EQ(MarkedRows(), std::set<int> {});

    SetPoint(31, 0.75, 20);
    ClickCell(31, 0);
    ASSERT_EQ(MarkedRows(), std::set<int> {31});
    data->SetCellDouble(31, 0, 0.0, 0);
    QTest::keyClick(View(), Qt::Key_Down);
    EXPECT_EQ(MarkedRows(), std::set<int> {31});
    EXPECT_EQ(g_paramBox.m_sumDeltaSq[kSumCurrentLine], 0.25) << "0 - m(20), squared";
    EXPECT_EQ(ShownNumber(31), 0.25);
}

// A current-cell report recomputes and repaints that row's difference cell and the plot,
// but marks no row.
TEST_F(GridHooksTest, CurrentCellChangeRecomputesWithoutMarking)
{
    SetPoint(5, 1.0, 20);
    SetPoint(8, 0.75, 20);
    CentreRow(8);
    PaintedSinceLastCheck();
    RepaintsSinceLastCheck();
    ClearMarks();
    g_points[4].bInUse = 1;

    grid->OnCurrentCellChanged(8, 1);

    EXPECT_EQ(MarkedRows(), std::set<int> {5});
    EXPECT_EQ(g_paramBox.m_sumDeltaSq[kSumCurrentLine], 0.25);
    EXPECT_EQ(ShownNumber(5), 0.25);
    const QRegion region = PaintedSinceLastCheck();
    EXPECT_TRUE(WasPainted(region, 8, 3));
    EXPECT_FALSE(WasPainted(region, 8, 2));
    EXPECT_GT(RepaintsSinceLastCheck(), 0);
}

// The computation that the plot's paint runs writes column 3 but redraws no cell itself.
TEST_F(GridHooksTest, ComputationAloneRedrawsNoCell)
{
    SetPoint(5, 1.0, 20);
    CentreRow(5);
    PaintedSinceLastCheck();
    g_points[4].bInUse = 1;

    CXYPairs::ComputeDeltaXSquared();

    EXPECT_EQ(ShownNumber(5), 0.25);
    EXPECT_FALSE(PaintedSinceLastCheck().intersects(CellRect(5, 3)));
}

// Changing the current line in the dialog activates the grid's sheet again, which recomputes
// against the new line.
TEST_F(GridHooksTest, SheetActivationByTheDialogRecomputesAgainstTheNewLine)
{
    SetPoint(4, 0.75, 20);
    SetPoint(5, 0.625, 60);
    ClickCell(4, 0);
    ASSERT_EQ(MarkedRows(), (std::set<int> {4, 5}));
    ASSERT_EQ(g_paramBox.m_sumDeltaSq[kSumCurrentLine], 0.078125);

    paramdialog::Type(IDC_REACTION_ORDER, "0.5");

    ASSERT_EQ(g_paramBox.m_N, 0.5);
    EXPECT_EQ(g_paramBox.m_sumDeltaSq[kSumCurrentLine], 0.015625);
    EXPECT_EQ(ShownNumber(4), 0.0);
    EXPECT_EQ(ShownNumber(5), 0.015625);
}

// Each click on a point's symbol cell steps its symbol, the last one back to the first; the
// right button steps it too. Every click on any cell asks the plot for a repaint now and
// one more at the next mouse move over it.
TEST_F(GridHooksTest, SymbolClicksStepThroughTheTwelveAndWrap)
{
    std::vector<int> seen;
    for (int click = 0; click < 12; ++click) {
        g_bRepaintPending = 0;
        ClickCell(2, 4);
        seen.push_back(g_points[1].nSymbol);
        EXPECT_EQ(g_bRepaintPending, 1);
    }
    EXPECT_EQ(seen, (std::vector<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
    EXPECT_GT(RepaintsSinceLastCheck(), 0);

    ClickCell(2, 4, Qt::RightButton);
    EXPECT_EQ(g_points[1].nSymbol, 1);
    if (QWidget *menu = QApplication::activePopupWidget())
        menu->close();

    for (const int cell : {0, 1}) {
        SCOPED_TRACE(cell);
        g_bRepaintPending = 0;
        if (cell == 0)
            ClickCell(0, 4); // the title row's symbol column
        else
            ClickCell(2, 0);
        EXPECT_EQ(g_bRepaintPending, 1);
        EXPECT_GT(RepaintsSinceLastCheck(), 0);
        EXPECT_EQ(g_points[0].nSymbol, 0);
        EXPECT_EQ(g_points[1].nSymbol, 1);
    }
}

// Six quick clicks on a symbol step it six times, as the window system delivers them (the
// second press of each pair comes with a double-click); the symbol cell opens no editor, by
// double-click, F2 or a typed key, since an editor there would edit nothing that shows.
TEST_F(GridHooksTest, QuickClicksOnASymbolEachStepItAndOpenNoEditor)
{
    View()->scrollTo(Index(1, 4));
    View()->setFocus();
    const QPoint at = CellRect(1, 4).center();
    const auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, at, View()->viewport()->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(View()->viewport(), &event);
    };
    for (int pair = 0; pair < 3; ++pair) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                 QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
            send(type);
    }
    EXPECT_EQ(g_points[0].nSymbol, 6) << "the green diagonal cross";
    EXPECT_EQ(QApplication::focusWidget(), View()) << "a double-click opened an editor";

    QTest::keyClick(View(), Qt::Key_F2);
    QTest::keyClick(View(), '7');
    EXPECT_EQ(QApplication::focusWidget(), View()) << "F2 or a key opened an editor";
    EXPECT_TRUE(data->GetCellText(1, 4, 0).isEmpty());
    EXPECT_EQ(g_points[0].nSymbol, 6);
}

// Column 4 of a point row shows the bitmap of the row's symbol; no other cell has one.
TEST_F(GridHooksTest, EachPointRowShowsTheBitmapOfItsSymbol)
{
    g_points[1].nSymbol = 4; // blue circle
    g_points[99].nSymbol = 11;
    const struct
    {
        int row, col;
        const CBitmap *bitmap;
    } cases[] = {
        {1, 4, &g_bmpSymbols[0]},
        {2, 4, &g_bmpSymbols[4]},
        {100, 4, &g_bmpSymbols[11]},
        {0, 4, nullptr},
        {101, 4, nullptr},
        {-1, 4, nullptr},
        {2, 0, nullptr},
        {2, 3, nullptr},
        {2, 5, nullptr},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(grid->GetCellBitmap(c.row, c.col, nullptr, nullptr), c.bitmap)
            << c.row << "," << c.col;
    }

    ClickCell(5, 0); // nothing selected in the symbol column
    View()->scrollTo(Index(2, 4));
    const QImage shown = View()->viewport()->grab(CellRect(2, 4)).toImage();
    const QRgb blue = qRgb(0, 0, 204);
    bool blueShown = false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            blueShown = blueShown || shown.pixel(x, y) == blue;
    EXPECT_TRUE(blueShown);
}

// Values typed into the grid may be anything: too large, infinite, not a number or text.
// They are marked, summed and shown without a trap; text reads as its leading number.
TEST_F(GridHooksTest, ExtremeAndNonNumericValuesTypedIntoTheGrid)
{
    const struct
    {
        int row;
        const char *x, *t;
    } typed[] = {
        {1, "1e308", "20"},
        {2, "inf", "20"},
        {3, "nan", "20"},
        {4, "abc", "20"},
        {5, "0.75abc", "1e308"},
        {6, "0.5", "-inf"},
    };
    for (const auto &p : typed) {
        TypeIntoCell(p.row, 0, p.x);
        TypeIntoCell(p.row, 1, p.t);
    }
    ASSERT_EQ(data->GetCellValue(5, 0, 0).kind, CGWCellValue::Text);
    ClearMarks();

    ClickCell(2, 0);
    ClickCell(5, 0);

    EXPECT_EQ(MarkedRows(), (std::set<int> {1, 2, 5, 6}));
    EXPECT_TRUE(std::isinf(ShownNumber(1)));
    EXPECT_EQ(data->GetCellText(2, 3, 0).toStdString(), "inf");
    EXPECT_EQ(ShownNumber(5), 0.0625) << "x 0.75 against m = 1";
    EXPECT_EQ(ShownNumber(6), 0.25) << "x 0.5 against m = 1";
    EXPECT_TRUE(std::isinf(g_paramBox.m_sumDeltaSq[kSumCurrentLine]));

    data->SetCellDouble(5, 0, kNaN, 0);
    grid->ActivateSheet(0);
    EXPECT_TRUE(std::isnan(ShownNumber(5)));
    EXPECT_TRUE(std::isnan(g_paramBox.m_sumDeltaSq[kSumCurrentLine]));
    // The grid and the plot paint these values as well.
    EXPECT_FALSE(View()->viewport()->grab().isNull());
    EXPECT_GT(RepaintsSinceLastCheck(), 0);
}

} // namespace
