#include "shell_fixture.h"

#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using Frame = ShellTest;

TEST_F(Frame, PlainStartShowsTheNewDocumentInItsCaption)
{
    ASSERT_TRUE(start());
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), frame());
    auto *window = qobject_cast<QMainWindow *>(frame()->GetWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled - Testapp"));
    EXPECT_EQ(window->centralWidget(), view()->GetWidget()) << "the view fills the client area";
    EXPECT_EQ(doc()->GetTitle(), "Untitled");
    EXPECT_EQ(view()->initialUpdates, 1);
    auto *toolBar = qobject_cast<QToolBar *>(frame()->m_wndToolBar.GetWidget());
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(window->toolBarArea(toolBar), Qt::TopToolBarArea);
}

TEST_F(Frame, CaptionFollowsTheDocumentTitle)
{
    ASSERT_TRUE(start());
    doc()->SetTitle("data.txt");
    EXPECT_EQ(frame()->GetWidget()->windowTitle(), QStringLiteral("data.txt - Testapp"));
}

TEST_F(Frame, CommandsTakeTheRouteViewDocumentFrameApplication)
{
    ASSERT_TRUE(start());
    for (UINT id :
        {ID_VIEW_ONLY, ID_DOC_ONLY, ID_FRAME_ONLY, ID_APP_ONLY, ID_VIEW_FRAME, ID_NOBODY})
        frame()->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
    const std::vector<std::string> expected
        = {"view:33001", "doc:33002", "frame:33003", "app:33004", "view:33005"};
    EXPECT_EQ(g_handled, expected) << "the view comes before the frame; no handler: nothing";
}

TEST_F(Frame, ItemsAreEnabledExactlyWhenTheRouteHasAHandler)
{
    ASSERT_TRUE(start());
    struct Case
    {
        UINT id;
        BOOL enabled;
    } cases[]
        = {{ID_VIEW_ONLY, TRUE}, {ID_DOC_ONLY, TRUE}, {ID_FRAME_ONLY, TRUE}, {ID_APP_ONLY, TRUE},
            {ID_FILE_SAVE, TRUE}, {ID_FILE_NEW, TRUE}, {ID_NOBODY, FALSE}, {ID_NEXT_PANE, FALSE},
            {ID_EDIT_COPY, FALSE}, {ID_APP_EXIT, TRUE}, {ID_FILE_MRU_FILE1, FALSE}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        CCmdUI state;
        state.m_nID = c.id;
        state.DoUpdate(frame(), TRUE);
        EXPECT_EQ(state.m_bEnabled, c.enabled);
    }
    EXPECT_TRUE(g_handled.empty()) << "asking for the state runs no command";
}

TEST_F(Frame, ViewPaintsWithTheScreensExtents)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()->GetWidget()));
    view()->UpdateWindow();
    ASSERT_GE(view()->draws, 1);
    const QScreen *screen = view()->GetWidget()->screen();
    EXPECT_EQ(view()->viewportExt.cx, screen->size().width());
    EXPECT_EQ(view()->viewportExt.cy, -screen->size().height());
    EXPECT_EQ(view()->windowExt.cx, qRound(screen->physicalSize().width() * 100));
}

TEST_F(Frame, ClosingTheFrameEndsTheRunWithoutAsking)
{
    ASSERT_TRUE(start());
    doc()->SetModifiedFlag(FALSE);
    frame()->GetWidget()->close(); // the close box
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(Frame, ExitCommandClosesTheFrame)
{
    ASSERT_TRUE(start());
    frame()->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
}

} // namespace
