/*
 * Tests the main frame window. The caption is built from the document title and "Testapp", and
 * commands are routed from the view to the document, the frame and then the application. It also
 * checks that menu items are enabled only when a handler exists, that the view paints with the
 * screen's extents, and how closing behaves. Command handlers append "owner:id" strings to
 * g_handled, so a test reads the routing from that list.
 */
#include "shell_fixture.h"

#include "platform/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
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
    // start() gives the view exactly one initial update.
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
    // The ids run from 33001 to 33005. ID_VIEW_FRAME is handled only by the view because the view
    // is asked first, and ID_NOBODY adds nothing.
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
        // DoUpdate only sets m_bEnabled from whether the route has a handler; it never runs the
        // handler.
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
    // The viewport spans the screen in pixels, with a negative height so that logical y grows
    // upward.
    EXPECT_EQ(view()->viewportExt.cx, screen->size().width());
    EXPECT_EQ(view()->viewportExt.cy, -screen->size().height());
    // The window extent is the screen width in hundredths of a millimetre. For example, 1920
    // pixels at 96 dpi gives 1920 * 2540 / 96 = 50800.
    EXPECT_EQ(view()->windowExt.cx,
        qRound(screen->size().width() * 2540.0 / screen->logicalDotsPerInchX()));
}

// Invalidate(TRUE) paints nothing at once; the next paint redraws the whole client area over
// an erased, white background, as the framework's views have.
TEST_F(Frame, InvalidatedViewIsRepaintedLaterOverAWhiteBackground)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()->GetWidget()));
    QApplication::processEvents();
    QWidget *widget = view()->GetWidget();
    const int before = view()->draws;

    view()->Invalidate(TRUE);
    // Invalidate only schedules a paint; processing the pending events runs exactly one draw.
    EXPECT_EQ(view()->draws, before);
    QApplication::processEvents();
    EXPECT_EQ(view()->draws, before + 1);

    const QImage image = widget->grab().toImage();
    // The corners and the centre are sampled for white.
    for (const QPoint &p : {QPoint(0, 0), QPoint(image.width() / 2, image.height() / 2),
             QPoint(image.width() - 1, image.height() - 1)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
}

TEST_F(Frame, ClosingTheFrameEndsTheRunWithoutAsking)
{
    ASSERT_TRUE(start());
    // With the modified flag cleared, closing has no reason to ask about saving.
    doc()->SetModifiedFlag(FALSE);
    frame()->GetWidget()->close(); // the close box
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

// Closed outside the message loop (start-up that fails or ends early), the frame ends no
// loop and leaves none ended in advance: a message box shown afterwards still waits for its
// answer.
TEST_F(Frame, ClosedOutsideTheLoopLeavesLaterBoxesWorking)
{
    ASSERT_TRUE(start());
    frame()->SendMessage(WM_CLOSE);
    ASSERT_EQ(m_app->m_pMainWnd, nullptr);

    // Without a handler, a real QMessageBox is shown and runs its own event loop. The previous
    // handler is restored afterwards.
    AfxMessageBoxHandler previous = AfxSetMessageBoxHandler(nullptr);
    // A zero-delay timer fires only once the box's loop is running, and it clicks No.
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    // After five seconds any modal widget is closed, so a box that never gets answered cannot hang
    // the test.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    giveUp.start(5000);
    const int answer = AfxMessageBox("Failed to create empty document.", MB_YESNOCANCEL);
    AfxSetMessageBoxHandler(previous);
    // IDNO shows that the box waited and was answered by the click.
    EXPECT_EQ(answer, IDNO);
}

TEST_F(Frame, ExitCommandClosesTheFrame)
{
    ASSERT_TRUE(start());
    // The id is passed directly as wParam, so its high word is zero, as for a menu command.
    frame()->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
}

} // namespace
