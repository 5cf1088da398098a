/*
 * Tests the grid control as a window, created as a child of a popup parent that records the Edit
 * commands reaching it. A plain CGWGridCtrl shows the kit's defaults, takes its place as a dialog
 * item and gives up its window when deleted. It passes menu commands to the parent unless the grid
 * itself is made the target. ConfiguredGrid builds its cell types and properties in its
 * constructor, before any window exists. It then does its creation-time setup in OnCreateGrid,
 * logging each step so the tests can check the order, and it deletes itself after its window goes
 * away. The last test creates the control through a registered window class whose procedure
 * attaches it at the window's first message.
 */
#include "gridkit/gwdatasource.h"
#include "gridkit/gwgridcellobject.h"
#include "gridkit/gwgridview.h"
#include "gridkit/gwtabgridctrl.h"
#include "platform/commandids.h"
#include "platform/wndclass.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A parent window that records the Edit commands that reach it.
class CommandParent : public CWnd
{
public:
    // Command IDs in the order they arrived; only ID_EDIT_COPY is mapped, so other commands are
    // not recorded.
    std::vector<UINT> commands;
    void OnEditCopy() { commands.push_back(ID_EDIT_COPY); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandParent, CWnd)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
END_MESSAGE_MAP()

// A tabbed control configured the way a program configures one: its own setup after the
// kit's, and its creation-time setup on top of the kit's.
class ConfiguredGrid : public CGWTabGridCtrl
{
public:
    std::vector<std::string> steps;
    static int deleted;

    // Inside this constructor, virtual calls dispatch to ConfiguredGrid's own overrides, so the
    // settings are in place before Create. No data source exists yet.
    ConfiguredGrid()
    {
        InitCellTypes();
        SetDefaultProperties();
    }
    // With no fixed rows or columns the scroll origin is cell 0,0.
    void InitCellTypes() override
    {
        SetFixedCols(0);
        SetFixedRows(0);
        SetDefaultCellClass(RUNTIME_CLASS(CGWGridCellObject));
        RegisterCellClass(RUNTIME_CLASS(CGWGridCellObject));
        SetScrollOrigin(GetFixedCols(), GetFixedRows());
    }
    // Making the grid its own menu target is why Copy from the right-button menu lands in the
    // clipboard instead of at the parent.
    void SetDefaultProperties() override
    {
        SetGridBorder(0, FALSE, -1);
        SetNumberCols(5, FALSE, -1);
        SetNumberRows(101, FALSE, -1);
        SetColWidth(0, 200.0f, TRUE, 0, -1);
        SetColWidth(4, 20.0f, TRUE, 0, -1);
        SetMenuCommandTarget(this);
        SaveSettings();
    }
    // Runs during Create once the view exists. The data source is made before the base setup, and
    // ActivateSheet logs "sheet 0" through OnSheetActivated, so steps end up as "create with
    // view", then "sheet 0".
    void OnCreateGrid() override
    {
        steps.push_back(GetGridView() ? "create with view" : "create without view");
        CreateDefaultDataSource();
        CGWTabGridCtrl::OnCreateGrid();
        ActivateSheet(0);
        GetDataSource()->SetCellText(0, 0, "x (fractional conversion)", 0);
    }
    void OnSheetActivated(int nSheet) override
    {
        steps.push_back("sheet " + std::to_string(nSheet));
        CGWTabGridCtrl::OnSheetActivated(nSheet);
    }

protected:
    // The control must be allocated with new: once its window is gone it deletes itself, and
    // deleted lets a test check this happened exactly once.
    void PostNcDestroy() override
    {
        ++deleted;
        delete this;
    }
};
int ConfiguredGrid::deleted = 0;

class GridCtrlTest : public ::testing::Test
{
protected:
    // A visible 600 by 400 popup is made before each test; if creation fails the test stops.
    void SetUp() override
    {
        ASSERT_TRUE(parent.Create(
            nullptr, "parent", WS_POPUP | WS_VISIBLE, RECT {0, 0, 600, 400}, nullptr, 0));
    }
    CommandParent parent;
};

} // namespace

TEST_F(GridCtrlTest, KitDefaultsOneFixedRowAndColumnTwoByTwoWithBorder)
{
    // The 10,20 to 310,220 rectangle gives a 300 by 200 view. The kit's two rows and columns, one
    // of each fixed, leave a 1 by 1 model.
    auto *ctrl = new CGWGridCtrl;
    ASSERT_TRUE(
        ctrl->Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT {10, 20, 310, 220}, &parent, 1003));
    CGWGridView *view = ctrl->GetGridView();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(view, ctrl->GetWidget()) << "the table view is the window's widget";
    EXPECT_EQ(QRect(10, 20, 300, 200), view->geometry());
    EXPECT_EQ(AfxGetClientWidget(parent.m_hWnd), view->parentWidget());
    EXPECT_EQ(1, view->model()->rowCount());
    EXPECT_EQ(1, view->model()->columnCount());
    EXPECT_FALSE(view->horizontalHeader()->isHidden());
    EXPECT_EQ(QFrame::Box, view->frameShape());
    ASSERT_NE(nullptr, ctrl->GetDataSource());
    EXPECT_EQ(QStringLiteral("Sheet1"), ctrl->GetDataSource()->GetSheetName(0));
    EXPECT_EQ(2, ctrl->GetSavedSettings().nRows);
    EXPECT_EQ(CWnd::FromHandlePermanent(parent.m_hWnd)->GetDlgItem(1003), ctrl);
    // Deleting the object also destroys its window, so the parent no longer finds child 1003.
    delete ctrl; // destroys its window
    EXPECT_EQ(nullptr, parent.GetDlgItem(1003));
}

TEST_F(GridCtrlTest, MenuCommandsGoToTheParentUnlessTheGridIsTheTarget)
{
    auto *ctrl = new CGWGridCtrl;
    ASSERT_TRUE(
        ctrl->Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT {0, 0, 300, 200}, &parent, 1003));
    ctrl->GetDataSource()->SetCellText(1, 1, "cell", -1);
    CGWGridView *view = ctrl->GetGridView();
    // With one fixed row and column, model cell 0,0 is grid cell 1,1, which holds "cell".
    view->setCurrentIndex(view->model()->index(0, 0));

    // By default the command reaches the parent's handler, not the grid.
    ctrl->RunMenuCommand(ID_EDIT_COPY);
    EXPECT_EQ(std::vector<UINT> {ID_EDIT_COPY}, parent.commands);

    QGuiApplication::clipboard()->clear();
    ctrl->SetMenuCommandTarget(ctrl);
    // With the grid as target, Copy fills the clipboard and the parent still holds only the first
    // command.
    ctrl->RunMenuCommand(ID_EDIT_COPY);
    EXPECT_EQ(1u, parent.commands.size());
    EXPECT_EQ(QStringLiteral("cell"), QGuiApplication::clipboard()->text());
    delete ctrl;
}

TEST_F(GridCtrlTest, ConfiguredTabGridIsBuiltBeforeItsCreationSetupAndDeletesItselfWithItsWindow)
{
    ConfiguredGrid::deleted = 0;
    auto *ctrl = new ConfiguredGrid;
    // The data source is made in OnCreateGrid, so none exists before Create.
    EXPECT_EQ(nullptr, ctrl->GetDataSource());
    ASSERT_TRUE(
        ctrl->Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT {0, 0, 500, 300}, &parent, 1003));
    EXPECT_EQ((std::vector<std::string> {"create with view", "sheet 0"}), ctrl->steps);

    CGWGridView *view = ctrl->GetGridView();
    EXPECT_EQ(101, view->model()->rowCount());
    EXPECT_EQ(5, view->model()->columnCount());
    EXPECT_EQ(200, view->columnWidth(0));
    EXPECT_EQ(20, view->columnWidth(4));
    EXPECT_TRUE(view->horizontalHeader()->isHidden());
    EXPECT_EQ(QFrame::NoFrame, view->frameShape());
    EXPECT_EQ(
        QStringLiteral("x (fractional conversion)"), view->model()->index(0, 0).data().toString());

    QTabBar *tabs = ctrl->GetTabBar();
    ASSERT_NE(nullptr, tabs);
    EXPECT_EQ(ctrl->GetWidget(), tabs->parentWidget());
    // One call renames both the tab and the data source's sheet.
    ctrl->SetSheetName(0, "Sheet 0");
    EXPECT_EQ(QStringLiteral("Sheet 0"), tabs->tabText(0));
    EXPECT_EQ(QStringLiteral("Sheet 0"), ctrl->GetDataSource()->GetSheetName(0));

    // Destroying the parent destroys the child window, and PostNcDestroy then deletes the control,
    // so ctrl must not be used afterwards.
    parent.DestroyWindow();
    EXPECT_EQ(1, ConfiguredGrid::deleted);
}

TEST_F(GridCtrlTest, RightButtonMenuCopyReachesTheGridItself)
{
    ConfiguredGrid::deleted = 0;
    auto *ctrl = new ConfiguredGrid;
    ASSERT_TRUE(
        ctrl->Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT {0, 0, 500, 300}, &parent, 1003));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.GetWidget()));
    CGWGridView *view = ctrl->GetGridView();
    // No fixed rows, so model cell 0,0 is grid cell 0,0, holding the title text.
    const QPoint title = view->visualRect(view->model()->index(0, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, title);
    // The left click makes the cell the selection, so the right click falls inside it and opens
    // the Edit menu.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, title);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(nullptr, menu);
    QGuiApplication::clipboard()->clear();
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(QLatin1String("&Copy")))
            action->trigger();
    }
    menu->close();
    EXPECT_EQ(QStringLiteral("x (fractional conversion)"), QGuiApplication::clipboard()->text());
    EXPECT_TRUE(parent.commands.empty());
}

namespace {

// A window class whose procedure attaches a new grid control to each window at its first
// message and hands the window to the framework, as a program's grid class does.
LRESULT GridClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // After the first message the window's procedure is replaced by the framework's, so this
    // function and its new control run once per window.
    auto *ctrl = new ConfiguredGrid;
    ctrl->Attach(hWnd);
    ctrl->m_pfnSuper = nullptr;
    hWnd->proc = AfxGetAfxWndProc();
    return AfxWndProc(hWnd, message, wParam, lParam);
}

} // namespace

TEST_F(GridCtrlTest, WindowOfAGridClassGetsItsControlAndGridOnCreation)
{
    // The class is registered once per process, even if the test runs again.
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc;
        // The fields are copied from an existing class; only the procedure, instance and name are
        // replaced.
        ASSERT_TRUE(GetClassInfo(nullptr, "edit", &wc));
        wc.lpfnWndProc = &GridClassProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = "TestGridClass";
        ASSERT_TRUE(AfxRegisterClass(&wc));
        registered = true;
    }
    CREATESTRUCT cs;
    cs.lpszClass = "TestGridClass";
    cs.hInstance = AfxGetInstanceHandle();
    cs.style = LONG(WS_CHILD | WS_VISIBLE);
    cs.hwndParent = parent.m_hWnd;
    // For a child window the menu handle carries its control ID, 1003.
    cs.hMenu = reinterpret_cast<HMENU>(std::uintptr_t(1003));
    cs.cx = 400;
    cs.cy = 250;
    ConfiguredGrid::deleted = 0;
    // The first message creates and attaches a ConfiguredGrid, and OnCreateGrid runs during
    // creation.
    HWND hWnd = AfxCreateWindow(cs);
    ASSERT_NE(nullptr, hWnd);

    // The cast succeeds only if the control attached to child 1003 is a ConfiguredGrid.
    auto *ctrl = dynamic_cast<ConfiguredGrid *>(parent.GetDlgItem(1003));
    ASSERT_NE(nullptr, ctrl);
    EXPECT_EQ((std::vector<std::string> {"create with view", "sheet 0"}), ctrl->steps);
    EXPECT_EQ(ctrl->GetWidget(), ctrl->GetGridWidget());
    EXPECT_TRUE(ctrl->GetWidget()->isVisible());
    EXPECT_EQ(QSize(400, 250), ctrl->GetWidget()->size());
    EXPECT_EQ(QStringLiteral("x (fractional conversion)"),
        ctrl->GetGridView()->model()->index(0, 0).data().toString());

    ::DestroyWindow(hWnd);
    EXPECT_EQ(1, ConfiguredGrid::deleted);
}
