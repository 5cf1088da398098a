// The "Parameters" dialog and the stepping toolbar in the running tool: View > "Parameter
// Box" with its check mark, the dialog's own menu bar, the toolbar's buttons, and what the
// next paint shows after a step.

#include "paramdialog_fixture.h"
#include "shell_fixture.h"

#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/statusbar.h"
#include "res/resource.h"
#include "support/msgbox_answer.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using namespace paramdialog;

// The "Parameter Box" item of a menu bar's View menu.
QAction *ParameterBoxItem(QMenuBar *bar)
{
    for (QAction *menuAction : bar ? bar->actions() : QList<QAction *> {})
        if (QMenu *menu = menuAction->menu(); menu && menu->title() == QStringLiteral("&View"))
            for (QAction *item : menu->actions())
                if (item->text() == QStringLiteral("Parameter Box"))
                    return item;
    return nullptr;
}

// Opens the item's menu as the user does, so that it is brought up to date, and closes it.
bool ShownChecked(QAction *item)
{
    auto *menu = qobject_cast<QMenu *>(item->parent());
    menu->popup(QPoint(0, 0));
    const bool checked = item->isChecked();
    menu->hide();
    return checked;
}

class ParameterBoxShellTest : public AppShellTest
{
protected:
    void SetUp() override
    {
        AppShellTest::SetUp();
        ASSERT_TRUE(Start());
    }

    QMainWindow *Window() const { return qobject_cast<QMainWindow *>(Frame()->GetWidget()); }
    QAction *ViewMenuItem() const { return ParameterBoxItem(Window()->menuBar()); }
    QAction *DialogMenuItem() const
    {
        return ParameterBoxItem(g_paramBox.GetWidget()->findChild<QMenuBar *>());
    }
    // The toolbar button of a command, clicked as the user clicks it.
    void ClickToolbarButton(UINT command)
    {
        CToolBar &bar = Frame()->m_wndToolBar;
        for (int i = 0; i < bar.GetCount(); ++i) {
            if (bar.GetItemID(i) != command)
                continue;
            auto *toolBar = qobject_cast<QToolBar *>(bar.GetWidget());
            QWidget *button = toolBar->widgetForAction(bar.GetItemAction(i));
            ASSERT_NE(button, nullptr) << command;
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        FAIL() << "no button for " << command;
    }
    // The view as the next paint draws it.
    QImage PaintedView() const { return View()->GetWidget()->grab().toImage(); }
};

// The first paint made the dialog, hidden, and set the time scale of the start values; the
// first showing brings the store into every field.
TEST_F(ParameterBoxShellTest, ViewMenuShowsAndHidesTheDialogAndChecksTheItem)
{
    PaintView();
    ASSERT_EQ(g_pParamBoxWnd, &g_paramBox);
    ASSERT_FALSE(g_paramBox.IsWindowVisible());
    QAction *item = ViewMenuItem();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(ShownChecked(item));

    ASSERT_EQ(g_pPointsGrid, nullptr);
    item->trigger();
    EXPECT_TRUE(g_paramBox.IsWindowVisible());
    EXPECT_EQ(g_bParamBoxVisible, 1);
    EXPECT_TRUE(ShownChecked(item));
    EXPECT_EQ(g_pPointsGrid, g_paramBox.GetDlgItem(IDC_POINTS_GRID)) << "the grid is refreshed";
    EXPECT_EQ(Text(IDC_REACTION_ORDER), "1");
    EXPECT_EQ(Text(IDC_RATE_CONSTANT), "0.05");
    EXPECT_EQ(Text(IDC_INITIAL_CONCENTRATION), "1");
    for (int id : {IDC_PREV_N1, IDC_PREV_K1, IDC_PREV_CA01, IDC_PREV_N2, IDC_PREV_K2, IDC_PREV_CA02,
             IDC_PREV_N3, IDC_PREV_K3, IDC_PREV_CA03})
        EXPECT_EQ(Text(id), "0") << id;
    EXPECT_EQ(Text(IDC_TIME_SCALE), "100");
    EXPECT_FALSE(Edit(IDC_TIME_SCALE)->isEnabled());
    EXPECT_FALSE(Button(IDC_FREEZE_TIME_SCALE)->isChecked());
    EXPECT_FALSE(Button(IDC_COMPENSATE_K)->isChecked());
    // Not centred: at the top-left corner of the main window's client area.
    const QPoint client = Window()->mapToGlobal(QPoint(0, Window()->menuBar()->height()));
    EXPECT_EQ(g_paramBox.GetWidget()->frameGeometry().topLeft(), client);

    // Hiding takes what was typed.
    Type(IDC_PREV_N2, "4");
    item->trigger();
    EXPECT_FALSE(g_paramBox.IsWindowVisible());
    EXPECT_EQ(g_bParamBoxVisible, 0);
    EXPECT_FALSE(ShownChecked(item));
    EXPECT_EQ(g_paramBox.m_prevN[1], 4.0);
}

// Esc takes nothing; OK stops at a bad field. Either way the dialog stays hidden through
// later paints, and the next showing replaces the text by the stored value.
TEST_F(ParameterBoxShellTest, AfterEscOrAFailedOkTheNextShowingHasTheStoredValue)
{
    const struct
    {
        const char *how;
        int field;
        const char *typed;
        void (*close)();
        std::size_t boxes;
    } ways[] = {
        {"Esc", IDC_PREV_N1, "5", [] { Key(IDC_PREV_N1, Qt::Key_Escape); }, 0},
        {"OK with text that is not a number", IDC_PREV_K2, "abc", [] { Click(IDOK); }, 1},
    };
    PaintView();
    QAction *item = ViewMenuItem();
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        item->trigger();
        ASSERT_TRUE(g_paramBox.IsWindowVisible());
        Type(way.field, way.typed);
        ScopedMessageBoxAnswer boxes;
        way.close();
        EXPECT_EQ(boxes.texts().size(), way.boxes);
        EXPECT_FALSE(g_paramBox.IsWindowVisible());
        EXPECT_FALSE(ShownChecked(item));
        PaintView();
        EXPECT_FALSE(g_paramBox.IsWindowVisible());

        item->trigger();
        EXPECT_TRUE(g_paramBox.IsWindowVisible());
        EXPECT_EQ(Text(way.field), "0");
        Key(IDC_PREV_N1, Qt::Key_Escape);
    }
}

TEST_F(ParameterBoxShellTest, ViewMenuBeforeTheFirstPaintOnlySetsTheFlag)
{
    ASSERT_EQ(g_pParamBoxWnd, nullptr) << "the start paints nothing before the event loop runs";
    Frame()->SendMessage(WM_COMMAND, ID_VIEW_PARAMETER_BOX);
    EXPECT_EQ(g_bParamBoxVisible, 1);
    EXPECT_EQ(g_paramBox.GetSafeHwnd(), nullptr);
    PaintView();
    EXPECT_TRUE(g_paramBox.IsWindowVisible());
}

// The dialog's copy of the menu has no check mark; its commands go to the main frame.
TEST_F(ParameterBoxShellTest, DialogMenuBarPassesItsCommandsToTheFrame)
{
    PaintView();
    ViewMenuItem()->trigger();
    QAction *item = DialogMenuItem();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(ShownChecked(item));
    EXPECT_TRUE(ShownChecked(ViewMenuItem()));

    item->trigger();
    EXPECT_FALSE(g_paramBox.IsWindowVisible());
    EXPECT_EQ(g_bParamBoxVisible, 0);

    // "Exit" from the dialog's menu ends the program; the dialog goes with the main window.
    ViewMenuItem()->trigger();
    QMenuBar *bar = g_paramBox.GetWidget()->findChild<QMenuBar *>();
    QAction *exitItem = nullptr;
    for (QAction *menuAction : bar->actions())
        for (QAction *a : menuAction->menu() ? menuAction->menu()->actions() : QList<QAction *> {})
            if (a->text() == QStringLiteral("E&xit"))
                exitItem = a;
    ASSERT_NE(exitItem, nullptr);
    exitItem->trigger();
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(g_paramBox.GetSafeHwnd(), nullptr);
}

// Every button is enabled, the labels too, since each command has a handler on the route.
TEST_F(ParameterBoxShellTest, AllEighteenButtonsAreEnabled)
{
    CToolBar &bar = Frame()->m_wndToolBar;
    bar.OnUpdateCmdUI(Frame(), TRUE);
    int enabled = 0;
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetItemID(i) != 0) {
            EXPECT_TRUE(bar.GetItemAction(i)->isEnabled()) << bar.GetItemID(i);
            ++enabled;
        }
    EXPECT_EQ(enabled, 18);
}

// A step asks for a repaint; the next paint shows it in the status panes and, for N, k and
// Ca0, in the curve (of order 2, where Ca0 matters). A step of a step, or one that changes
// nothing, leaves the plot as it was.
TEST_F(ParameterBoxShellTest, StatusPanesAndCurvesFollowEachStepAtTheNextPaint)
{
    const struct
    {
        UINT command;
        int pane;
        const char *text;
        bool plotChanges;
    } cases[] = {
        {ID_REACTION_ORDER_UP, 0, "N= 2.1", true},
        {ID_REACTION_ORDER_DOWN, 0, "N= 1.9", true},
        {ID_RATE_CONSTANT_UP, 1, "k= 0.06", true},
        {ID_RATE_CONSTANT_DOWN, 1, "k= 0.04", true},
        {ID_INITIAL_CONC_UP, 2, "Ca0= 2", true},
        {ID_INITIAL_CONC_DOWN, 2, "Ca0= 1", false}, // 1 - 1 is not above 0: back to 1
        {ID_REACTION_ORDER_INC_UP, 3, "N Inc= 1", false},
        {ID_REACTION_ORDER_INC_DOWN, 3, "N Inc= 0.01", false},
        {ID_RATE_CONSTANT_INC_UP, 4, "k Inc= 0.1", false},
        {ID_RATE_CONSTANT_INC_DOWN, 4, "k Inc= 0.001", false},
        {ID_INITIAL_CONC_INC_UP, 5, "Ca0 Inc = 10", false},
        {ID_INITIAL_CONC_INC_DOWN, 5, "Ca0 Inc = 0.1", false},
        {ID_REACTION_ORDER_LABEL, 0, "N= 2", false},
        {ID_INITIAL_CONC_INC_LABEL, 5, "Ca0 Inc = 1", false},
    };
    PaintView();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        CParamBox &s = g_paramBox;
        s.m_N = 2.0;
        s.m_k = 0.05;
        s.m_Ca0 = 1.0;
        s.m_NInc = 0.1;
        s.m_kInc = 0.01;
        s.m_Ca0Inc = 1.0;
        const QImage before = PaintedView();

        ClickToolbarButton(c.command);
        PaintView();
        EXPECT_EQ(g_wndStatusBar.GetPaneText(c.pane), c.text);
        EXPECT_EQ(PaintedView() != before, c.plotChanges);
    }
}

// Ca0's step has no limit, but a step whose result would overflow keeps the value: stepped up
// to the top of the doubles, Ca0 with it, the panes and the plot still paint, and the dialog
// reads back every number it shows.
TEST_F(ParameterBoxShellTest, PaintsWithTheCaZeroStepAtTheTopOfTheDoubles)
{
    PaintView();
    for (int i = 0; i < 310; ++i)
        View()->OnCmdMsg(ID_INITIAL_CONC_INC_UP, CN_COMMAND, nullptr);
    EXPECT_EQ(g_paramBox.m_Ca0Inc, 9.999999999999998e+307);
    ClickToolbarButton(ID_INITIAL_CONC_UP);
    ClickToolbarButton(ID_INITIAL_CONC_UP);
    EXPECT_EQ(g_paramBox.m_Ca0, 9.999999999999998e+307);
    ClickToolbarButton(ID_INITIAL_CONC_DOWN);
    PaintView();
    EXPECT_FALSE(g_wndStatusBar.GetPaneText(5).empty());
    EXPECT_TRUE(g_paramBox.UpdateData(TRUE));
}

} // namespace
