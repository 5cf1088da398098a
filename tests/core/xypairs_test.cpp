/*
 * Tests the CXYPairs grid control: its window class, the object its class procedure attaches to
 * each window, and the created grid's layout, titles, column widths, cell formats and paste rules.
 * The class tests call RegisterWndClass directly and read the registration back with GetClassInfo.
 * XYPairsWindow creates a popup parent and a CXYPairs child for each test. Around that, it sets
 * and clears the global point records g_points and g_pPointsData, because the grid's creation
 * writes both. A second class, whose procedure forwards to ClassWndProc, records which messages
 * reach the class procedure and what it attaches.
 */
#include "grid/xypairs.h"
#include "gridkit/gwdatasource.h"
#include "gridkit/gwgridview.h"
#include "params/PointRecord.h"
#include "params/SharedState.h"
#include "platform/commandids.h"
#include "platform/wndclass.h"
#include "support/msgbox_answer.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reads the texts of columns 0 to cols-1 of one row. The last argument is 0, as every cell call in
// this file passes.
std::vector<std::string> RowTexts(const CGWDataSource &data, int row, int cols)
{
    std::vector<std::string> texts;
    for (int col = 0; col < cols; ++col)
        texts.push_back(data.GetCellText(row, col, 0).toStdString());
    return texts;
}

// The row 0 texts the grid writes at creation. The fifth column's title is empty.
const std::vector<std::string> kTitles
    = {"x (fractional conversion)", "time - units consistent with axis units",
        "Ca0 (initial concentration)", "Delta X Squared", ""};

// --- Window class --------------------------------------------------------------------------

TEST(XYPairsClass, RegistersEditAttributesWithItsOwnProcedureOnce)
{
    // The address of this static serves as an instance handle of its own, so this registration
    // cannot collide with the module's.
    static char instance;
    ASSERT_TRUE(CXYPairs::RegisterWndClass(&instance));
    WNDCLASS wc;
    WNDCLASS edit;
    ASSERT_TRUE(GetClassInfo(&instance, "CXYPairs", &wc));
    // The built-in edit class is the reference for the attributes CXYPairs copies.
    ASSERT_TRUE(GetClassInfo(nullptr, "edit", &edit));
    EXPECT_EQ(wc.lpfnWndProc, &CXYPairs::ClassWndProc);
    EXPECT_EQ(wc.hInstance, &instance);
    EXPECT_STREQ(wc.lpszClassName, "CXYPairs");
    EXPECT_EQ(wc.hCursor, AfxLoadStandardCursor(IDC_ARROW));
    EXPECT_EQ(wc.style, edit.style);
    EXPECT_EQ(wc.cbClsExtra, edit.cbClsExtra);
    EXPECT_EQ(wc.cbWndExtra, edit.cbWndExtra);
    EXPECT_EQ(wc.hbrBackground, edit.hbrBackground);

    // Registering the name again would fail: TRUE here means nothing was registered.
    EXPECT_TRUE(CXYPairs::RegisterWndClass(&instance));
}

TEST(XYPairsClass, NullInstanceRegistersInTheModule)
{
    // A null instance registers under the module's handle, which the lookup below uses.
    ASSERT_TRUE(CXYPairs::RegisterWndClass(nullptr));
    WNDCLASS wc;
    ASSERT_TRUE(GetClassInfo(AfxGetInstanceHandle(), "CXYPairs", &wc));
    EXPECT_EQ(wc.lpfnWndProc, &CXYPairs::ClassWndProc);
    EXPECT_EQ(wc.hInstance, AfxGetInstanceHandle());
    EXPECT_TRUE(CXYPairs::RegisterWndClass(AfxGetInstanceHandle()));
}

TEST(XYPairsClass, NameTakenByAnotherProcedureIsRefusedAndKept)
{
    // Another procedure registers the name first, under a fresh instance.
    static char instance;
    WNDCLASS other;
    other.lpfnWndProc = &DefWindowProc;
    other.hInstance = &instance;
    other.lpszClassName = "CXYPairs";
    ASSERT_TRUE(AfxRegisterClass(&other));

    // RegisterWndClass returns false and leaves the other registration in place.
    EXPECT_FALSE(CXYPairs::RegisterWndClass(&instance));
    WNDCLASS found;
    ASSERT_TRUE(GetClassInfo(&instance, "CXYPairs", &found));
    EXPECT_EQ(found.lpfnWndProc, &DefWindowProc);
}

TEST(XYPairsClass, DynamicallyCreatedControlIsConfiguredBeforeItHasAWindow)
{
    EXPECT_EQ(RUNTIME_CLASS(CXYPairs)->m_pBaseClass, RUNTIME_CLASS(CGWTabGridCtrl));
    // Dynamic creation builds the object with no window; rows and columns are already set, and
    // there is no data source yet.
    std::unique_ptr<CObject> object(RUNTIME_CLASS(CXYPairs)->CreateObject());
    auto *grid = dynamic_cast<CXYPairs *>(object.get());
    ASSERT_NE(grid, nullptr);
    EXPECT_STREQ(grid->GetRuntimeClass()->m_lpszClassName, "CXYPairs");
    EXPECT_EQ(grid->GetNumberRows(), 101);
    EXPECT_EQ(grid->GetNumberCols(), 5);
    EXPECT_EQ(grid->GetFixedRows(), 0);
    EXPECT_EQ(grid->GetFixedCols(), 0);
    EXPECT_EQ(grid->GetDataSource(), nullptr);
}

// --- Windows of the class --------------------------------------------------------------------

// A class whose procedure watches the class procedure take its window over.
struct ClassProcWatch
{
    // Message codes in the order the class procedure received them.
    std::vector<UINT> messages;
    bool attachedBefore = false;
    CWnd *attachedAfter = nullptr;
    WNDPROC procAfter = nullptr;
};
// Global, because a window procedure carries no context of its own.
ClassProcWatch g_watch;

LRESULT WatchingClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_watch.messages.push_back(message);
    g_watch.attachedBefore = CWnd::FromHandlePermanent(h) != nullptr;
    const LRESULT result = CXYPairs::ClassWndProc(h, message, wParam, lParam);
    g_watch.attachedAfter = CWnd::FromHandlePermanent(h);
    // Reads the procedure only if the window still exists after the call.
    g_watch.procAfter = IsWindow(h) ? h->proc : nullptr;
    return result;
}

class XYPairsWindow : public ::testing::Test
{
protected:
    // Registers both classes once for the whole suite.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(CXYPairs::RegisterWndClass(nullptr));
        WNDCLASS wc;
        wc.lpfnWndProc = &WatchingClassProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = "XYPairsWatched";
        ASSERT_TRUE(AfxRegisterClass(&wc));
    }

    void SetUp() override
    {
        // Values the grid's creation must reset (symbol, mark). The difference is recomputed
        // from the still empty cells when the creation activates the sheet, before the
        // marks are cleared.
        for (XYPOINTREC &point : g_points)
            point = XYPOINTREC {0.25, 7, 1};
        // Cleared so the checks see the grid's creation set it.
        g_pPointsData = nullptr;
        ASSERT_TRUE(parent.Create(
            nullptr, "Parameters", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 500), nullptr, 0));
        hGrid = CreateChild("CXYPairs", 1003);
        ASSERT_NE(hGrid, nullptr);
        // The object the class procedure attached to the new window.
        grid = dynamic_cast<CXYPairs *>(CWnd::FromHandlePermanent(hGrid));
        ASSERT_NE(grid, nullptr);
        data = grid->GetDataSource();
        ASSERT_NE(data, nullptr);
    }

    // Destroying the parent also deletes the grid. The records are zeroed for the next test.
    void TearDown() override
    {
        parent.DestroyWindow();
        for (XYPOINTREC &point : g_points)
            point = XYPOINTREC {};
    }

    // The ID travels in hMenu, which makes it the child's ID for GetDlgItem.
    HWND CreateChild(LPCTSTR lpszClass, UINT nID)
    {
        CREATESTRUCT cs;
        cs.hInstance = AfxGetInstanceHandle();
        cs.lpszClass = lpszClass;
        cs.style = LONG(WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        cs.hMenu = reinterpret_cast<HMENU>(std::uintptr_t(nID));
        cs.hwndParent = parent.m_hWnd;
        cs.x = 10;
        cs.y = 10;
        cs.cx = 860;
        cs.cy = 460;
        return AfxCreateWindow(cs);
    }

    CGWGridView *View() const { return grid->GetGridView(); }
    void ShowAndFocus()
    {
        // Waits until the parent is active, so that key clicks reach the view.
        ASSERT_TRUE(QTest::qWaitForWindowActive(parent.GetWidget()));
        View()->setFocus();
    }
    // Sets the current cell without touching the selection, then selects the block from top left
    // to bottom right, which copy and paste act on.
    void MakeCurrent(int top, int left, int bottom, int right)
    {
        auto *model = View()->model();
        View()->selectionModel()->setCurrentIndex(
            model->index(top, left), QItemSelectionModel::NoUpdate);
        View()->selectionModel()->select(
            QItemSelection(model->index(top, left), model->index(bottom, right)),
            QItemSelectionModel::ClearAndSelect);
    }

    CWnd parent;
    HWND hGrid = nullptr;
    CXYPairs *grid = nullptr;
    CGWDataSource *data = nullptr;
};

TEST_F(XYPairsWindow, ClassProcedureAttachesOneSelfDeletingObjectPerWindow)
{
    // Resets the watch from earlier tests.
    g_watch = ClassProcWatch {};
    HWND h = CreateChild("XYPairsWatched", 1004);
    ASSERT_NE(h, nullptr);

    // Only the first message went through the class procedure, which made one object and
    // attached it before passing the message on; the framework's procedure got the rest.
    EXPECT_EQ(g_watch.messages, std::vector<UINT> {WM_NCCREATE});
    EXPECT_FALSE(g_watch.attachedBefore);
    auto *pWnd = dynamic_cast<CXYPairs *>(g_watch.attachedAfter);
    ASSERT_NE(pWnd, nullptr);
    EXPECT_EQ(g_watch.procAfter, AfxGetAfxWndProc());
    EXPECT_EQ(h->proc, AfxGetAfxWndProc());
    // No earlier procedure is kept to forward messages to.
    EXPECT_EQ(pWnd->m_pfnSuper, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), pWnd);
    EXPECT_EQ(parent.GetDlgItem(1004), pWnd);
    EXPECT_STREQ(pWnd->GetRuntimeClass()->m_lpszClassName, "CXYPairs");
    EXPECT_EQ(g_pPointsData, pWnd->GetDataSource()) << "the window created last";
    ASSERT_NE(pWnd->GetGridView(), nullptr) << "WM_CREATE reached the object";

    // The object deletes its widgets with itself; the window's own teardown only schedules
    // the deletion of its widget, so a widget gone at once means the object is gone.
    QPointer<QWidget> widget = pWnd->GetGridWidget();
    ASSERT_TRUE(::DestroyWindow(h));
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(g_pPointsData, nullptr) << "no pointer into the deleted grid";
    // The destroy messages did not pass through the watching procedure.
    EXPECT_EQ(g_watch.messages.size(), 1u);
}

TEST_F(XYPairsWindow, DestroyingTheParentDeletesTheControl)
{
    QPointer<QWidget> widget = grid->GetGridWidget();
    // Only the parent is destroyed. The grid, its widget and the global pointer must all go with
    // it.
    parent.DestroyWindow();
    EXPECT_FALSE(IsWindow(hGrid));
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(g_pPointsData, nullptr);
}

TEST_F(XYPairsWindow, CreatedGridHasItsLayoutTitlesWidthsAndFreshRecords)
{
    EXPECT_EQ(parent.GetDlgItem(1003), grid);
    EXPECT_EQ(g_pPointsData, data);
    EXPECT_EQ(data->GetSheetCount(), 1);
    EXPECT_EQ(data->GetCurrentSheet(), 0);
    EXPECT_EQ(grid->GetNumberRows(), 101);
    EXPECT_EQ(grid->GetNumberCols(), 5);
    EXPECT_EQ(grid->GetFixedRows(), 0);
    EXPECT_EQ(grid->GetFixedCols(), 0);
    EXPECT_EQ(View()->model()->rowCount(), 101);
    EXPECT_EQ(View()->model()->columnCount(), 5);
    EXPECT_EQ(View()->frameShape(), QFrame::NoFrame);

    EXPECT_EQ(RowTexts(*data, 0, 5), kTitles);
    const int widths[] = {200, 220, 200, 150, 20};
    for (int col = 0; col < 5; ++col)
        EXPECT_EQ(View()->columnWidth(col), widths[col]) << "column " << col;

    // The right-button menu's commands reach the grid, not the parent (which has no handler).
    MakeCurrent(0, 0, 0, 0);
    QGuiApplication::clipboard()->clear();
    grid->RunMenuCommand(ID_EDIT_COPY);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kTitles[0]);

    const CGWGridSettings &saved = grid->GetSavedSettings();
    EXPECT_EQ(saved.nRows, 101);
    EXPECT_EQ(saved.nCols, 5);
    EXPECT_EQ(saved.nFixedRows, 0);
    EXPECT_EQ(saved.nGridBorder, 0);

    // SetUp's symbol 7 and mark 1 are cleared, and the difference is recomputed as 0.0 from the
    // empty cells.
    for (int i = 0; i < kPointRecordCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_points[i].nSymbol, 0);
        EXPECT_EQ(g_points[i].bInUse, 0);
        EXPECT_EQ(g_points[i].dDeltaXSq, 0.0);
    }
}

TEST_F(XYPairsWindow, PointColumnsShowFiveDecimalsAndTheSymbolColumnNone)
{
    ShowAndFocus();
    MakeCurrent(1, 0, 1, 0);
    // The typed digit opens an editor holding it. ".5" and Return then commit 0.5.
    QTest::keyClick(View(), '0');
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, View());
    QTest::keyClicks(editor, QStringLiteral(".5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(data->GetCellText(1, 0, 0).toStdString(), "0.50000");

    // Row 100 is the last of the 101 rows.
    for (int col = 0; col < 5; ++col)
        data->SetCellDouble(100, col, 0.5, 0);
    EXPECT_EQ(RowTexts(*data, 100, 5),
        (std::vector<std::string> {"0.50000", "0.50000", "0.50000", "0.50000", "0.5"}));
}

TEST_F(XYPairsWindow, PasteOverTheTitleRowLeavesTheTitles)
{
    ShowAndFocus();
    // Records the texts of message boxes instead of showing them.
    ScopedMessageBoxAnswer boxes;
    // The block covers rows 0 and 1. Row 0's titles are read-only, so "a" and "b" are the two
    // values dropped.
    MakeCurrent(0, 0, 1, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\r\n0.25\t0.75"));
    QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(RowTexts(*data, 0, 5), kTitles);
    EXPECT_EQ(RowTexts(*data, 1, 2), (std::vector<std::string> {"0.25000", "0.75000"}));
    // No question (the selection holds the block), but the two values left out are told.
    EXPECT_EQ(boxes.texts(),
        (std::vector<std::string> {"2 values of the clipboard fell on "
                                   "read-only cells and were not pasted."}));
}

} // namespace
