/*
 * Tests how the Qt table view shows the GridTest fixture's grid, using the fixture's View,
 * Viewport and CellCenter helpers. The checks cover several things: the item model stays
 * consistent while the layout changes, fixed rows and columns become header sections rather than
 * model cells, and the grid's properties reach the view's widths, font, frame and painted grid
 * lines. Redraw requests repaint only the targeted cell or column, a bitmap from the hook is
 * painted in its cell, and a grid in a dialog keeps Enter and Esc from the dialog's buttons.
 */
#include "gridfixture.h"

#include "gridkit/gwgridmodel.h"

#include <QAbstractItemModelTester>
#include <QDialog>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPushButton>

TEST_F(GridTest, ModelStaysConsistentThroughLayoutAndSheetChanges)
{
    // In Fatal mode the tester checks every signal and change of the model while it is in scope
    // and aborts on the first inconsistency. The steps below toggle fixed rows and columns around
    // creating the data source and activating a sheet, then empty the model and grow it again.
    QAbstractItemModelTester tester(
        View()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    grid.SetNumberRows(101);
    grid.SetNumberCols(5);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.CreateDefaultDataSource();
    grid.ActivateSheet(0);
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetNumberRows(0);
    grid.SetNumberRows(3);
    // With no fixed rows left, model rows equal grid rows: 3.
    EXPECT_EQ(3, View()->model()->rowCount());
    EXPECT_EQ(5, View()->model()->columnCount());
}

TEST_F(GridTest, FixedRowsAndColumnsShowAsHeadersAndAreNotModelCells)
{
    EXPECT_TRUE(View()->horizontalHeader()->isHidden());
    EXPECT_TRUE(View()->verticalHeader()->isHidden());
    // The fixture's grid has no fixed rows or columns, so all six grid rows are model rows.
    EXPECT_EQ(6, View()->model()->rowCount());

    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    EXPECT_FALSE(View()->horizontalHeader()->isHidden());
    EXPECT_FALSE(View()->verticalHeader()->isHidden());
    // One fixed row and one fixed column move into the headers: the 6 grid rows leave 5 model
    // rows, and each model column sits one grid column further right.
    EXPECT_EQ(5, View()->model()->rowCount());
    EXPECT_EQ(3, View()->model()->columnCount());
    // Horizontal section 1 stands for grid column 2, and its label is that column's fixed-row
    // text.
    EXPECT_EQ(QStringLiteral("T2"), View()->model()->headerData(1, Qt::Horizontal).toString());
    auto *model = static_cast<CGWGridModel *>(View()->model());
    // GridRow and GridCol add the fixed counts back: model row 0 is grid row 1, and model column 1
    // is grid column 2.
    EXPECT_EQ(1, model->GridRow(model->index(0, 0)));
    EXPECT_EQ(2, model->GridCol(model->index(0, 1)));
}

TEST_F(GridTest, AppearanceFollowsTheProperties)
{
    grid.SetColWidth(1, 220.0f, TRUE, 0, -1);
    grid.SetColWidth(2, std::numeric_limits<float>::infinity(), TRUE, 0, -1);
    EXPECT_EQ(220, View()->columnWidth(1));
    // Column 0 is not set here and keeps 80.
    EXPECT_EQ(80, View()->columnWidth(0));
    EXPECT_EQ(QStringLiteral("Arial"), View()->font().family());
    EXPECT_EQ(10, View()->font().pointSize());
    EXPECT_EQ(QFrame::NoFrame, View()->frameShape());
    EXPECT_EQ(QColor(Qt::white), View()->palette().color(QPalette::Base));

    // Each cell draws its right and bottom edge in the grid-line colour.
    grid.SetColWidth(2, 80.0f, TRUE, 0, -1);
    // The grab renders the viewport into an image. The samples fall on the last pixel column and
    // the last pixel row of the cell's visual rectangle, where its grid line is drawn, and on its
    // centre, which shows the white base colour.
    const QImage image = View()->viewport()->grab().toImage();
    const QRect cell = View()->visualRect(View()->model()->index(2, 1));
    EXPECT_EQ(QColor(0x80, 0x80, 0x80), image.pixelColor(cell.right(), cell.center().y()));
    EXPECT_EQ(QColor(0x80, 0x80, 0x80), image.pixelColor(cell.center().x(), cell.bottom()));
    EXPECT_EQ(QColor(Qt::white), image.pixelColor(cell.center().x(), cell.center().y()));

    // The fixture's border is 0, which gives NoFrame; a border of 1 switches the frame to a box.
    grid.SetGridBorder(1);
    EXPECT_EQ(QFrame::Box, View()->frameShape());
}

namespace {

// Collects the regions the viewport is asked to paint.
class PaintSpy : public QObject
{
public:
    // The union of every paint region seen, reset by the test between steps.
    QRegion painted;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(e)->region();
        // Returns false so the paint still reaches the viewport.
        return false;
    }
};

} // namespace

TEST_F(GridTest, RedrawRepaintsExactlyTheCellOrColumnsAndIgnoresCellsOutside)
{
    PaintSpy spy;
    // Pending paints from showing the grid are flushed first, so only the redraw requests below
    // get recorded.
    QApplication::processEvents();
    Viewport()->installEventFilter(&spy);

    grid.RedrawCell(2, 1);
    QApplication::processEvents();
    EXPECT_EQ(QRegion(View()->visualRect(View()->model()->index(2, 1))), spy.painted);

    spy.painted = QRegion();
    // The grid has columns 0 to 3, so the range 3 to 9 clips to column 3, which is repainted over
    // the full viewport height.
    grid.RedrawColumns(3, 9);
    QApplication::processEvents();
    const QRect column3(
        View()->columnViewportPosition(3), 0, View()->columnWidth(3), Viewport()->height());
    EXPECT_EQ(QRegion(column3), spy.painted);

    spy.painted = QRegion();
    // Row 6, row -1, column 4 and a wholly negative column range all lie outside the 6 by 4 grid,
    // so none of them paints anything.
    grid.RedrawCell(6, 0);
    grid.RedrawCell(-1, 0);
    grid.RedrawCell(0, 4);
    grid.RedrawColumns(-3, -1);
    QApplication::processEvents();
    EXPECT_TRUE(spy.painted.isEmpty());
}

TEST_F(GridTest, BitmapFromTheHookIsDrawnInItsCell)
{
    CBitmap symbol;
    ASSERT_TRUE(symbol.LoadBitmap(900)); // 6 x 6 red
    grid.symbol = &symbol;
    const QImage image = View()->viewport()->grab().toImage();
    const QPoint withBitmap = CellCenter(1, 3);
    // Red at the centre and two pixels past it, but white ten pixels away, so the 6 by 6 bitmap
    // sits around the cell's centre; cell 1,2 shows no bitmap.
    EXPECT_EQ(QColor(Qt::red), image.pixelColor(withBitmap));
    EXPECT_EQ(QColor(Qt::red), image.pixelColor(withBitmap + QPoint(2, 2)));
    EXPECT_EQ(QColor(Qt::white), image.pixelColor(withBitmap + QPoint(10, 0)));
    EXPECT_EQ(QColor(Qt::white), image.pixelColor(CellCenter(1, 2)));
}

// A dialog's default and cancel buttons never see Enter or Esc typed into the grid.
TEST(GridInDialog, TakesEnterAndEscape)
{
    QDialog dialog;
    RecordingGrid grid;
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    QWidget *view = grid.CreateGridWidget(&dialog);
    grid.OnCreateGrid();
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // As the default button, OK would accept the dialog on any Enter that reached it; finished
    // counts any accept or reject.
    ok->setDefault(true);
    ok->move(0, 200);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    int finished = 0;
    QObject::connect(&dialog, &QDialog::finished, [&] { ++finished; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    view->setFocus();

    // Each key goes to whatever has focus. If the grid let one through, Enter or Esc would close
    // the dialog.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(dialog.isVisible());
    }
    // Also while a cell is being edited: Enter commits, Esc cancels, neither closes.
    QTest::keyClick(view, '1');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(view, '2');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Deferred events run before the count is read, so a close posted by either key would show
    // here.
    QApplication::processEvents();
    EXPECT_EQ(0, finished);
}
