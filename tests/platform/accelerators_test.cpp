/*
 * Drives the running shell from ShellTest with key presses: Shift+Delete must reach the view
 * handler recorded as "view:33001" in g_handled, keys with no handler add nothing, and Ctrl+N must
 * run the application's New. A second test checks that installing accelerators from an
 * unregistered resource id fails.
 */
#include "shell_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using Accelerators = ShellTest;

TEST_F(Accelerators, KeysSendTheirCommandsAndKeysWithoutHandlerDoNothing)
{
    ASSERT_TRUE(start());
    QWidget *window = frame()->GetWidget();
    window->activateWindow();
    // The key clicks below go to this window, so the test stops here if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    QTest::keyClick(window, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Backspace, Qt::AltModifier); // no handler
    QTest::keyClick(window, Qt::Key_F6); // no handler
    const std::vector<std::string> expected = {"view:33001"};
    EXPECT_EQ(g_handled, expected);

    // Renaming first makes New visible: only a New that ran brings the title back to Untitled.
    doc()->SetTitle("renamed");
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(doc()->GetTitle(), "Untitled") << "Ctrl+N reaches the application's New";
}

TEST(AcceleratorTable, MissingResourceInstallsNothing)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "w", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_FALSE(AfxInstallAccelerators(999, &wnd));
}

} // namespace
