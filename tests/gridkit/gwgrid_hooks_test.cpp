#include "gridfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>

using Log = std::vector<std::string>;

TEST_F(GridTest, LeftClickReportsSelectionAndCurrentCellOnPressAndTheClickOnRelease)
{
    Click(2, 1);
    EXPECT_EQ((Log {"sel 2,1 [2,1 2,1] 0", "cur 2,1", "click 1 0 2,1"}), grid.log);

    grid.log.clear();
    Click(2, 1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ((Log {"sel 2,1 [2,1 2,1] 0", "click 1 4 2,1"}), grid.log)
        << "a click on the current cell sets the selection again but does not move the cell";
}

TEST_F(GridTest, RightClickKeepsTheSelectionReportsKind2OnReleaseAndOpensTheEditMenu)
{
    Select(1, 0, 2, 1);
    QTest::mousePress(Viewport(), Qt::RightButton, {}, CellCenter(3, 3));
    EXPECT_TRUE(grid.log.empty());
    QTest::mouseRelease(Viewport(), Qt::RightButton, {}, CellCenter(3, 3));
    EXPECT_EQ((Log {"click 2 0 3,3"}), grid.log);
    RECT range;
    ASSERT_TRUE(grid.GetFirstSelectedRange(range));
    EXPECT_EQ((RECT {0, 1, 1, 2}), range);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(nullptr, menu);
    menu->close();
}

TEST_F(GridTest, DragExtendsTheSelectionCellByCell)
{
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, CellCenter(1, 0));
    for (const QPoint &pos :
        {CellCenter(1, 0) + QPoint(3, 0), CellCenter(2, 1), CellCenter(3, 1)}) {
        QMouseEvent move(QEvent::MouseMove, pos, Viewport()->mapToGlobal(pos), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &move);
    }
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, CellCenter(3, 1));
    EXPECT_EQ((Log {"sel 1,0 [1,0 1,0] 0", "cur 1,0", "sel 2,1 [1,0 2,1] 0", "cur 2,1",
                  "sel 3,1 [1,0 3,1] 0", "cur 3,1", "click 1 0 3,1"}),
        grid.log)
        << "a move within the same cell reports nothing";
}

TEST_F(GridTest, KeysThatMoveOrExtendTheSelectionReportIt)
{
    Click(1, 1);
    grid.log.clear();
    QTest::keyClick(View(), Qt::Key_Down);
    QTest::keyClick(View(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(View(), Qt::Key_Tab);
    EXPECT_EQ((Log {"sel 2,1 [2,1 2,1] 0", "cur 2,1", "sel 2,2 [2,1 2,2] 0", "cur 2,2",
                  "sel 2,3 [2,3 2,3] 0", "cur 2,3"}),
        grid.log);

    grid.log.clear();
    QTest::keyClick(View(), Qt::Key_Up); // already at the edge: nothing moves
    QTest::keyClick(View(), Qt::Key_Right);
    EXPECT_EQ((Log {"sel 1,3 [1,3 1,3] 0", "cur 1,3"}), grid.log);
}

TEST_F(GridTest, TypedValueIsValidatedStoredInTheCellsFormatAndReportsNoSelection)
{
    Click(1, 0);
    grid.log.clear();
    Type(QStringLiteral("0.5"));
    EXPECT_EQ((Log {"activating 1,0", "activated 1,0", "validate 1,0 '0.5'"}), grid.log);
    EXPECT_EQ(QStringLiteral("0.50000"), Data()->GetCellText(1, 0));

    grid.log.clear();
    grid.validateAnswer = FALSE;
    Type(QStringLiteral("7"));
    EXPECT_EQ((Log {"activating 1,0", "activated 1,0", "validate 1,0 '7'"}), grid.log);
    EXPECT_EQ(QStringLiteral("0.50000"), Data()->GetCellText(1, 0))
        << "a refused value is not stored";
}

// Tab and Shift+Tab in an in-place editor store the value and move the current cell: a move
// like any other, reported as the arrow keys report theirs. Enter stores without moving.
TEST_F(GridTest, MovesFromTheEditorReportLikeMovesFromTheView)
{
    Click(1, 0);
    grid.log.clear();
    QTest::keyClick(View(), '5');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ((Log {"activating 1,0", "activated 1,0", "validate 1,0 '5'", "activating 1,1",
                  "activated 1,1", "sel 1,1 [1,1 1,1] 0", "cur 1,1"}),
        grid.log);

    grid.log.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ((Log {"validate 1,1 ''", "activating 1,0", "activated 1,0", "sel 1,0 [1,0 1,0] 0",
                  "cur 1,0"}),
        grid.log);

    grid.log.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ((Log {"validate 1,0 '5'"}), grid.log);
    EXPECT_EQ(QStringLiteral("5.00000"), Data()->GetCellText(1, 0));
    EXPECT_EQ(View(), QApplication::focusWidget());

    // An arrow key that the editor passes on moves once and reports once.
    grid.log.clear();
    QTest::keyClick(View(), '7');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ((Log {"activating 1,0", "activated 1,0", "validate 1,0 '7'", "sel 2,0 [2,0 2,0] 0",
                  "cur 2,0"}),
        grid.log);
}

TEST_F(GridTest, ReadOnlyRowOpensNoEditor)
{
    Click(0, 0);
    grid.log.clear();
    QTest::keyClick(View(), 'x');
    EXPECT_TRUE(grid.log.empty());
    EXPECT_EQ(QStringLiteral("T0"), Data()->GetCellText(0, 0));
}

TEST_F(GridTest, PasteCutAndClearReportNoSelection)
{
    Click(1, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("4"));
    grid.log.clear();
    QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(View(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(View(), Qt::Key_Delete);
    EXPECT_TRUE(grid.log.empty());
    EXPECT_EQ(QStringLiteral("4"), QGuiApplication::clipboard()->text())
        << "cut copies the value the cell holds";
    EXPECT_TRUE(Data()->GetCellText(1, 0).isEmpty());
}

TEST_F(GridTest, ActivateSheetEndsTheEditKeepingItsTextThenReports)
{
    Click(2, 2);
    QTest::keyClick(View(), '3');
    grid.log.clear();
    grid.ActivateSheet(0);
    EXPECT_EQ((Log {"validate 2,2 '3'", "sheet 0"}), grid.log);
    EXPECT_EQ(QStringLiteral("3.00000"), Data()->GetCellText(2, 2));
    EXPECT_EQ(View(), QApplication::focusWidget()) << "the editor is closed";

    grid.log.clear();
    grid.ActivateSheet(4);
    EXPECT_TRUE(grid.log.empty()) << "a sheet that does not exist is not activated";
}
