/*
 * Checks the toolbar that the test frame loads for resource IDR_TESTFRAME: the order of its
 * buttons and their images, enabling that follows which handlers exist, tooltips, docking, and a
 * failed load. Each test starts the application through the fixture's start() and reaches the Qt
 * QToolBar through the wrapper's widget, so it can compare what the wrapper reports with what Qt
 * shows.
 */
#include "shell_fixture.h"

#include "support/msgbox_answer.h"

#include <QAction>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using ToolBar = ShellTest;

QToolBar *qtToolBar(CTestFrame *frame)
{
    return qobject_cast<QToolBar *>(frame->m_wndToolBar.GetWidget());
}

TEST_F(ToolBar, ButtonsInResourceOrderWithTheirImages)
{
    ASSERT_TRUE(start());
    CToolBar &bar = frame()->m_wndToolBar;
    ASSERT_EQ(bar.GetCount(), 4);
    // An id of 0 marks the separator at index 1; its entry in colours is never read.
    const UINT ids[] = {ID_VIEW_ONLY, 0, ID_DOC_ONLY, ID_NOBODY};
    const QRgb colours[] = {qRgb(255, 0, 0), 0, qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bar.GetItemID(i), ids[i]);
        QAction *action = bar.GetItemAction(i);
        EXPECT_EQ(action->isSeparator(), ids[i] == 0);
        if (ids[i] == 0)
            continue;
        // Each button image is filled with a single colour, so two opposite corners at 24 by 24
        // are enough to tell the buttons apart.
        const QImage image = action->icon().pixmap(24, 24).toImage();
        ASSERT_EQ(image.size(), QSize(24, 24));
        EXPECT_EQ(image.pixel(0, 0), colours[i]);
        EXPECT_EQ(image.pixel(23, 23), colours[i]);
    }
}

TEST_F(ToolBar, EnabledExactlyWhenAHandlerExistsAndClicksReachTheView)
{
    ASSERT_TRUE(start());
    CToolBar &bar = frame()->m_wndToolBar;
    EXPECT_TRUE(bar.GetItemAction(0)->isEnabled());
    EXPECT_TRUE(bar.GetItemAction(2)->isEnabled());
    // ID_NOBODY has no handler in the view, document, frame or application, so its action stays
    // disabled.
    EXPECT_FALSE(bar.GetItemAction(3)->isEnabled());

    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()->GetWidget()));
    QWidget *button = qtToolBar(frame())->widgetForAction(bar.GetItemAction(0));
    ASSERT_NE(button, nullptr);
    // The click sends ID_VIEW_ONLY down the command route; only the view handles it, so g_handled
    // holds exactly one entry.
    QTest::mouseClick(button, Qt::LeftButton);
    const std::vector<std::string> expected = {"view:33001"};
    EXPECT_EQ(g_handled, expected);
}

TEST_F(ToolBar, ToolTipOnlyFromTheSecondPartOfTheCommandsString)
{
    ASSERT_TRUE(start());
    CToolBar &bar = frame()->m_wndToolBar;
    EXPECT_EQ(bar.GetItemAction(0)->toolTip(), QStringLiteral("View command"));
    EXPECT_EQ(bar.GetItemAction(2)->toolTip(), QString()) << "a prompt alone makes no tip";
    EXPECT_EQ(bar.GetItemAction(3)->toolTip(), QString());
}

TEST_F(ToolBar, DocksOnAnySideOrFloats)
{
    ASSERT_TRUE(start());
    QToolBar *bar = qtToolBar(frame());
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(bar->isMovable());
    EXPECT_TRUE(bar->isFloatable());
    auto *window = qobject_cast<QMainWindow *>(frame()->GetWidget());
    window->addToolBar(Qt::LeftToolBarArea, bar);
    EXPECT_EQ(window->toolBarArea(bar), Qt::LeftToolBarArea);
    EXPECT_EQ(window->createPopupMenu(), nullptr) << "no menu shows or hides the bar";
}

TEST_F(ToolBar, MissingResourceFailsTheFrameAndTheFirstDocument)
{
    // With the toolbar load failing, the frame's creation fails, so the first empty document
    // cannot be made: start() returns FALSE, no main window is set, and the message box text is
    // collected by boxes.
    CTestFrame::s_failToolBar = true;
    ScopedMessageBoxAnswer boxes;
    EXPECT_FALSE(start());
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    const std::vector<std::string> expected = {"Failed to create empty document."};
    EXPECT_EQ(boxes.texts(), expected);
}

} // namespace
