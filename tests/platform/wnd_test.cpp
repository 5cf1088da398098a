/*
 * Checks the window layer that maps Qt widgets onto window handles. It covers Qt events reaching
 * message-map handlers, how a parent's destruction reaches its child and owned windows, the
 * temporary object given to a handle made without one, what show and enable calls return,
 * activation when windows show and hide, default processing, subclassing, and the window dying
 * with its object. CProbeWnd records what its handlers see so that the tests can compare it.
 */
#include "platform/wnd.h"
#include "platform/wndclass.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

class CProbeWnd : public CWnd
{
public:
    std::vector<UINT> messages;
    std::vector<CPoint> moves;
    std::vector<UINT> moveFlags;
    int paints = 0;
    int commands = 0;
    int changes = 0;
    // Set in PostNcDestroy to whether m_hWnd is already null there, which shows that the object
    // was detached from its handle before that last call.
    bool detachedAtPostNcDestroy = false;

protected:
    void OnMouseMove(UINT nFlags, CPoint point)
    {
        moves.push_back(point);
        moveFlags.push_back(nFlags);
    }
    void OnPaint() { ++paints; }
    void OnDestroy()
    {
        messages.push_back(WM_DESTROY);
        // Records the message first, then passes WM_DESTROY on to default processing.
        Default();
    }
    void OnCommand42() { ++commands; }
    void OnChange7() { ++changes; }
    void PostNcDestroy() override { detachedAtPostNcDestroy = m_hWnd == nullptr; }
    DECLARE_MESSAGE_MAP()
};

// ON_COMMAND(42) fires whatever the notification code is, while ON_EN_CHANGE(7) fires only when
// the code is EN_CHANGE; the third SendMessage relies on this difference.
BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
ON_WM_MOUSEMOVE()
ON_WM_PAINT()
ON_WM_DESTROY()
ON_COMMAND(42, OnCommand42)
ON_EN_CHANGE(7, OnChange7)
END_MESSAGE_MAP()

CRect rect(int x, int y, int cx, int cy)
{
    // Turns a position and a size into corners: rect(10, 10, 200, 100) gives left 10, top 10,
    // right 210, bottom 110.
    return CRect(x, y, x + cx, y + cy);
}

TEST(Window, QtEventsReachTheMessageMap)
{
    CProbeWnd wnd;
    ASSERT_TRUE(
        wnd.Create(nullptr, "Probe", WS_POPUP | WS_VISIBLE, rect(10, 10, 200, 100), nullptr, 0));
    QWidget *w = wnd.GetWidget();
    ASSERT_TRUE(w->isVisible());

    QTest::mouseMove(w, QPoint(30, 40));
    ASSERT_FALSE(wnd.moves.empty());
    EXPECT_EQ(wnd.moves.back(), CPoint(30, 40));
    // No button or key is held during the move, so the flags are 0.
    EXPECT_EQ(wnd.moveFlags.back(), 0u);

    const int before = wnd.paints;
    // repaint() paints synchronously, so the count goes up by exactly one with no event loop run.
    w->repaint();
    EXPECT_EQ(wnd.paints, before + 1);

    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(42, 0), 0);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(7, EN_CHANGE), 0);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(7, 0), 0); // other code: no handler
    EXPECT_EQ(wnd.commands, 1);
    EXPECT_EQ(wnd.changes, 1);
    wnd.DestroyWindow();
}

TEST(Window, DestructionOrderAndDetachBeforePostNcDestroy)
{
    CProbeWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_POPUP, rect(0, 0, 100, 100), nullptr, 0));
    CProbeWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD, rect(1, 2, 30, 40), &parent, 5));
    CProbeWnd owned;
    ASSERT_TRUE(owned.Create(nullptr, "Owned", WS_POPUP, rect(0, 0, 10, 10), &parent, 0));
    EXPECT_EQ(owned.GetOwner(), &parent);
    EXPECT_EQ(owned.GetParent(), &parent);
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(parent.GetDlgItem(5), &child);

    HWND childHandle = child.m_hWnd;
    // One call on the parent also destroys its child and its owned popup; each of the three gets
    // exactly one WM_DESTROY and has lost its handle before PostNcDestroy.
    EXPECT_TRUE(parent.DestroyWindow());
    for (CProbeWnd *w : {&parent, &child, &owned}) {
        EXPECT_EQ(w->m_hWnd, nullptr);
        EXPECT_TRUE(w->detachedAtPostNcDestroy);
        EXPECT_EQ(w->messages, std::vector<UINT> {WM_DESTROY});
    }
    EXPECT_FALSE(IsWindow(childHandle));
    // The object no longer has a window, so a second destroy reports FALSE.
    EXPECT_FALSE(parent.DestroyWindow());
}

TEST(Window, PlainChildGetsOneTemporaryObjectOwnedByTheWindow)
{
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_POPUP, rect(0, 0, 100, 100), nullptr, 0));
    CREATESTRUCT cs;
    cs.style = LONG(WS_CHILD | WS_VISIBLE);
    cs.hwndParent = parent.m_hWnd;
    cs.hMenu = reinterpret_cast<HMENU>(std::uintptr_t(1000));
    cs.cx = 50;
    cs.cy = 15;
    // Creates a child without any CWnd object; hMenu carries the control id 1000 because the style
    // is WS_CHILD.
    HWND edit = AfxCreateWindow(cs, nullptr, new QLineEdit);
    ASSERT_NE(edit, nullptr);

    CWnd *item = parent.GetDlgItem(1000);
    ASSERT_NE(item, nullptr);
    // A second lookup returns the same temporary object, so each handle gets one object and no
    // more.
    EXPECT_EQ(item, parent.GetDlgItem(1000));
    EXPECT_EQ(item->m_hWnd, edit);
    EXPECT_EQ(item->GetDlgCtrlID(), 1000);
    EXPECT_EQ(parent.GetDlgItem(1001), nullptr);

    item->SetWindowText("0.05");
    EXPECT_EQ(qobject_cast<QLineEdit *>(item->GetWidget())->text(), QStringLiteral("0.05"));
    char small[3];
    // A buffer of 3 takes two characters and the terminator: the call returns 2 and writes "0.".
    EXPECT_EQ(item->GetWindowText(small, sizeof small), 2);
    EXPECT_STREQ(small, "0.");

    RECT rc;
    item->GetClientRect(&rc);
    // The client rectangle starts at 0, 0 and takes its size from cx and cy in the CREATESTRUCT.
    EXPECT_EQ(rc, CRect(0, 0, 50, 15));
    parent.DestroyWindow();
}

TEST(Window, VisibilityAndEnablingReportThePreviousState)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "W", WS_POPUP, rect(0, 0, 100, 100), nullptr, 0));
    EXPECT_FALSE(wnd.IsWindowVisible());
    // ShowWindow returns whether the window was visible before the call: FALSE when showing a
    // hidden window, TRUE when hiding a shown one.
    EXPECT_FALSE(wnd.ShowWindow(SW_SHOW));
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_TRUE(wnd.ShowWindow(SW_HIDE));
    EXPECT_FALSE(wnd.IsWindowVisible());

    // EnableWindow returns nonzero only when the window was disabled before the call, the opposite
    // sense to ShowWindow: disabling an enabled window gives FALSE, and enabling it again gives
    // TRUE.
    EXPECT_FALSE(wnd.EnableWindow(FALSE));
    EXPECT_FALSE(wnd.GetWidget()->isEnabled());
    EXPECT_TRUE(wnd.EnableWindow(TRUE));
    EXPECT_TRUE(wnd.GetWidget()->isEnabled());
}

// The plot's paint shows its dialog again at every paint: showing a window that is shown
// already must leave the window that the user works in active.
TEST(Window, ShowingAShownWindowLeavesTheFocusWhereItIs)
{
    CWnd shownAgain;
    CWnd working;
    ASSERT_TRUE(shownAgain.Create(nullptr, "A", WS_POPUP, rect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(working.Create(nullptr, "B", WS_POPUP, rect(200, 0, 300, 100), nullptr, 0));
    shownAgain.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shownAgain.GetWidget()));
    working.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowActive(working.GetWidget()))
        << "a window that comes into view is activated";

    // TRUE because the window was visible already; the call must not take activation from working.
    EXPECT_TRUE(shownAgain.ShowWindow(SW_SHOW));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), working.GetWidget());
    shownAgain.DestroyWindow();
    working.DestroyWindow();
}

// A window that hides with the keyboard hands it to its owner; one that hides without it
// leaves the active window alone. (That X without a window manager would otherwise give the
// keyboard to the root window shows only on a real display: the end-to-end tests see it.)
TEST(Window, HidingTheActiveWindowActivatesItsOwner)
{
    CWnd owner;
    CWnd owned;
    CWnd other;
    ASSERT_TRUE(owner.Create(nullptr, "Owner", WS_POPUP, rect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(owned.Create(nullptr, "Owned", WS_POPUP, rect(50, 50, 150, 150), &owner, 0));
    ASSERT_TRUE(other.Create(nullptr, "Other", WS_POPUP, rect(300, 0, 400, 100), nullptr, 0));
    owner.ShowWindow(SW_SHOW);
    owned.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowActive(owned.GetWidget()));
    // The owned window is active when it hides, so activation passes to its owner.
    owned.ShowWindow(SW_HIDE);
    EXPECT_TRUE(QTest::qWaitForWindowActive(owner.GetWidget()));

    owned.ShowWindow(SW_SHOW);
    other.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.GetWidget()));
    // The owned window is not active when it hides, so other stays the active window.
    owned.ShowWindow(SW_HIDE);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), other.GetWidget());
    owned.DestroyWindow();
    owner.DestroyWindow();
    other.DestroyWindow();
}

// Default processing goes to the superclass procedure when one is set.
int g_superCalls = 0;
// Counts each call and then hands the message on to DefWindowProc.
LRESULT countingSuper(HWND h, UINT m, WPARAM w, LPARAM l)
{
    ++g_superCalls;
    return DefWindowProc(h, m, w, l);
}

TEST(Window, DefaultGoesToTheSuperclassProcedureAndCloseDestroys)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "W", WS_POPUP | WS_VISIBLE, rect(0, 0, 50, 50), nullptr, 0));
    // With m_pfnSuper set, a message that the map does not handle goes to that procedure exactly
    // once.
    wnd.m_pfnSuper = &countingSuper;
    g_superCalls = 0;
    wnd.SendMessage(WM_MOUSEMOVE);
    EXPECT_EQ(g_superCalls, 1);

    HWND h = wnd.m_hWnd;
    wnd.GetWidget()->close(); // the close box: WM_CLOSE, whose default destroys the window
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(Window, SubclassedWindowGetsLaterMessagesThroughTheNewProcedure)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "W", WS_POPUP, rect(0, 0, 50, 50), nullptr, 0));
    // Detach leaves the handle with no object, so later messages go to the window's own procedure.
    HWND h = wnd.Detach(); // no object: the window's own procedure answers
    g_superCalls = 0;
    // SubclassWindow returns the procedure it replaces: first the layer's own procedure, then
    // countingSuper.
    EXPECT_EQ(SubclassWindow(h, &countingSuper), AfxGetAfxWndProc());
    ::SendMessage(h, WM_MOUSEMOVE);
    EXPECT_EQ(g_superCalls, 1);
    EXPECT_EQ(SubclassWindow(h, &DefWindowProc), &countingSuper);
    ::DestroyWindow(h);
    // Once the handle is destroyed, subclassing gives back nullptr.
    EXPECT_EQ(SubclassWindow(h, &countingSuper), nullptr);
}

TEST(Window, ObjectDeletedWithItsWindowAliveDestroysTheWindow)
{
    HWND h;
    {
        CWnd wnd;
        ASSERT_TRUE(wnd.Create(nullptr, "W", WS_POPUP, rect(0, 0, 50, 50), nullptr, 0));
        h = wnd.m_hWnd;
    }
    // The object went out of scope while its window was still alive, and its destructor destroyed
    // the window.
    EXPECT_FALSE(IsWindow(h));
}

} // namespace
