#include "gridfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>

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

// A right click acts where it is made: outside the selection it first makes its cell the
// current cell and the selection, with a click's reports; inside, it keeps the selection.
// Either way the release reports kind 2 and opens the Edit menu, whose commands act there.
TEST_F(GridTest, RightClickOutsideTheSelectionSelectsItsCellInsideKeepsTheSelection)
{
    Data()->SetCellText(1, 0, QStringLiteral("a"), 0);
    Data()->SetCellText(3, 3, QStringLiteral("b"), 0);
    Select(1, 0, 2, 1);
    QTest::mousePress(Viewport(), Qt::RightButton, {}, CellCenter(3, 3));
    EXPECT_EQ((Log {"sel 3,3 [3,3 3,3] 0", "cur 3,3"}), grid.log);
    grid.log.clear();
    QTest::mouseRelease(Viewport(), Qt::RightButton, {}, CellCenter(3, 3));
    EXPECT_EQ((Log {"click 2 0 3,3"}), grid.log);
    RECT range;
    ASSERT_TRUE(grid.GetFirstSelectedRange(range));
    EXPECT_EQ((RECT {3, 3, 3, 3}), range);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(nullptr, menu);
    QAction *clear = menu->actions().at(3);
    ASSERT_EQ(QStringLiteral("C&lear"), clear->text());
    menu->close();
    grid.EditClear();
    EXPECT_EQ(QStringLiteral("a"), Data()->GetCellText(1, 0)) << "the old selection is kept";
    EXPECT_TRUE(Data()->GetCellText(3, 3).isEmpty());

    Select(1, 0, 2, 1);
    grid.log.clear();
    Click(2, 1, Qt::RightButton);
    EXPECT_EQ((Log {"click 2 0 2,1"}), grid.log);
    ASSERT_TRUE(grid.GetFirstSelectedRange(range));
    EXPECT_EQ((RECT {0, 1, 1, 2}), range) << "a click inside the selection keeps it";
    int row = 0;
    int col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(1, row);
    EXPECT_EQ(0, col);
    if (auto *open = QApplication::activePopupWidget())
        open->close();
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

namespace {

// How an in-place edit begins: a typed character, Tab from the edit of the cell before, F2,
// or a double-click on the cell.
enum class EditBegun { ByTyping, ByTab, ByF2, ByDoubleClick };

struct ArrowCase
{
    const char *label;
    EditBegun begun;
    Qt::Key key;
    bool ends; // the edit ends and the current cell moves; else the editor keeps the key
    int row;
    int col; // the current cell afterwards
};

} // namespace

// An edit begun by typing ends on any arrow key: the text is stored as Enter stores it and
// the current cell moves that way, with the reports of a move. An edit begun with F2 or a
// double-click keeps Left and Right for its text cursor; Up and Down store and move.
TEST_F(GridTest, ArrowKeysEndATypedEntryAndKeepTheTextCursorOfAnF2OrDoubleClickEdit)
{
    const ArrowCase cases[] = {
        {"typed, Right", EditBegun::ByTyping, Qt::Key_Right, true, 2, 2},
        {"typed, Left", EditBegun::ByTyping, Qt::Key_Left, true, 2, 0},
        {"typed, Up", EditBegun::ByTyping, Qt::Key_Up, true, 1, 1},
        {"typed, Down", EditBegun::ByTyping, Qt::Key_Down, true, 3, 1},
        {"after Tab, Right", EditBegun::ByTab, Qt::Key_Right, true, 2, 2},
        {"F2, Right", EditBegun::ByF2, Qt::Key_Right, false, 2, 1},
        {"F2, Left", EditBegun::ByF2, Qt::Key_Left, false, 2, 1},
        {"F2, Home", EditBegun::ByF2, Qt::Key_Home, false, 2, 1},
        {"F2, Up", EditBegun::ByF2, Qt::Key_Up, true, 1, 1},
        {"double-click, Right", EditBegun::ByDoubleClick, Qt::Key_Right, false, 2, 1},
        {"double-click, Down", EditBegun::ByDoubleClick, Qt::Key_Down, true, 3, 1},
    };
    for (const ArrowCase &c : cases) {
        SCOPED_TRACE(c.label);
        Data()->SetCellDouble(2, 1, 0.9, 0);
        Click(2, 1);
        switch (c.begun) {
        case EditBegun::ByTyping:
            QTest::keyClick(View(), '0');
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(".9"));
            break;
        case EditBegun::ByTab:
            Click(2, 0);
            QTest::keyClick(View(), '1');
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        case EditBegun::ByF2:
            QTest::keyClick(View(), Qt::Key_F2);
            break;
        case EditBegun::ByDoubleClick:
            QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, CellCenter(2, 1));
            break;
        }
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(nullptr, editor) << "no editor opened";
        editor->setCursorPosition(1);
        grid.log.clear();
        QTest::keyClick(editor, c.key);
        QApplication::processEvents();
        int row = 0;
        int col = 0;
        ASSERT_TRUE(grid.GetCurrentCell(row, col));
        EXPECT_EQ(c.row, row);
        EXPECT_EQ(c.col, col);
        if (c.ends) {
            char sel[64];
            std::snprintf(sel, sizeof sel, "sel %d,%d [%d,%d %d,%d] 0", c.row, c.col, c.row, c.col,
                c.row, c.col);
            char cur[32];
            std::snprintf(cur, sizeof cur, "cur %d,%d", c.row, c.col);
            EXPECT_EQ((Log {"validate 2,1 '0.9'", sel, cur}), grid.log);
            EXPECT_EQ(View(), QApplication::focusWidget()) << "the editor is closed";
        } else {
            EXPECT_TRUE(grid.log.empty());
            EXPECT_EQ(editor, QApplication::focusWidget()) << "the editor is still open";
            EXPECT_NE(1, editor->cursorPosition()) << "the key moved the text cursor";
            QTest::keyClick(editor, Qt::Key_Escape);
            QApplication::processEvents();
        }
        EXPECT_EQ(QStringLiteral("0.90000"), Data()->GetCellText(2, 1));
    }
}

// A cell that shows a bitmap is a picture: no double-click, F2 or typed key opens an editor
// on it, and every release of the left button over it is a click of its own, however
// quickly the clicks come (a double-click is two).
TEST_F(GridTest, PictureCellOpensNoEditorAndReportsEveryClick)
{
    CBitmap symbol;
    ASSERT_TRUE(symbol.LoadBitmap(900));
    grid.symbol = &symbol;
    const QPoint at = CellCenter(1, 3);
    const auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, at, Viewport()->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &event);
    };
    // As the window system delivers a double-click: press, release, press, double-click,
    // release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
             QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        send(type);
    QTest::keyClick(View(), Qt::Key_F2);
    QTest::keyClick(View(), '5');
    const auto clicks = std::count(grid.log.begin(), grid.log.end(), std::string("click 1 0 1,3"));
    EXPECT_EQ(2, clicks);
    EXPECT_EQ(View(), QApplication::focusWidget()) << "an editor opened";
    EXPECT_EQ(std::find(grid.log.begin(), grid.log.end(), "activating 1,3"), grid.log.end());

    grid.symbol = nullptr;
    QTest::keyClick(View(), Qt::Key_F2);
    EXPECT_NE(View(), QApplication::focusWidget()) << "a cell without a bitmap is edited";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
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
