/*
 * Tests window classes and window creation. Registering a name twice keeps the first procedure,
 * names match regardless of case, each instance has its own classes, and the predefined edit class
 * is found from any instance. The attaching-class tests register a class whose procedure attaches
 * a self-deleting CWnd on a window's first message and then passes the message on to AfxWndProc.
 * They follow that object through creation, refused creation, DestroyWindow and deletion of the
 * parent's widget by Qt. g_trace is shared by the class procedure and the object, and is reset
 * before each fixture test.
 */
#include "platform/wnd.h"
#include "platform/wndclass.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

LRESULT procA(HWND h, UINT m, WPARAM w, LPARAM l)
{
    return DefWindowProc(h, m, w, l);
}
LRESULT procB(HWND h, UINT m, WPARAM w, LPARAM l)
{
    return DefWindowProc(h, m, w, l);
}

// Sets only the procedure, instance and name, which are the fields these tests read back.
WNDCLASS classNamed(const char *name, WNDPROC proc)
{
    WNDCLASS wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = name;
    return wc;
}

TEST(WindowClass, SecondRegistrationOfANameFailsAndKeepsTheFirstProcedure)
{
    WNDCLASS first = classNamed("TwiceRegistered", &procA);
    ASSERT_TRUE(AfxRegisterClass(&first));
    WNDCLASS second = classNamed("TwiceRegistered", &procB);
    EXPECT_FALSE(AfxRegisterClass(&second));

    WNDCLASS found;
    // The lookup spells the name in lower case, so a match also shows that names compare without
    // regard to case, while the stored name keeps the first registration's spelling.
    ASSERT_TRUE(GetClassInfo(AfxGetInstanceHandle(), "twiceregistered", &found));
    EXPECT_EQ(found.lpfnWndProc, &procA);
    EXPECT_STREQ(found.lpszClassName, "TwiceRegistered");
    EXPECT_FALSE(GetClassInfo(AfxGetInstanceHandle(), "NeverRegistered", &found));
}

TEST(WindowClass, SameNameInAnotherInstanceIsAnotherClass)
{
    // Its address serves only as an instance handle that differs from the program's own.
    static char otherInstance;
    WNDCLASS mine = classNamed("PerInstance", &procA);
    ASSERT_TRUE(AfxRegisterClass(&mine));
    WNDCLASS other = classNamed("PerInstance", &procB);
    other.hInstance = &otherInstance;
    ASSERT_TRUE(AfxRegisterClass(&other));

    WNDCLASS found;
    ASSERT_TRUE(GetClassInfo(&otherInstance, "PerInstance", &found));
    EXPECT_EQ(found.lpfnWndProc, &procB);
}

TEST(WindowClass, PredefinedEditClassIsFoundFromAnyInstance)
{
    WNDCLASS edit;
    ASSERT_TRUE(GetClassInfo(nullptr, "edit", &edit));
    EXPECT_NE(edit.lpfnWndProc, nullptr);
    WNDCLASS again;
    ASSERT_TRUE(GetClassInfo(AfxGetInstanceHandle(), "Edit", &again));
    EXPECT_EQ(again.lpfnWndProc, edit.lpfnWndProc);
    EXPECT_NE(AfxLoadStandardCursor(IDC_ARROW), nullptr);
}

// A control whose class procedure attaches a self-deleting object on the window's first
// message, as a custom dialog control does.
struct Trace
{
    // Goes up in the constructor and down in the destructor, so 0 at the end of a test means every
    // attached object deleted itself.
    int liveObjects = 0;
    std::vector<UINT> classProcMessages;
    std::vector<UINT> objectMessages;
    // When set, OnCreate returns -1, and the refused-creation test expects no window and no object
    // to remain.
    bool failCreate = false;
};
Trace g_trace;

class CSelfDeletingWnd : public CWnd
{
public:
    CSelfDeletingWnd() { ++g_trace.liveObjects; }
    ~CSelfDeletingWnd() override { --g_trace.liveObjects; }

protected:
    BOOL OnNcCreate(LPCREATESTRUCT cs)
    {
        g_trace.objectMessages.push_back(WM_NCCREATE);
        return CWnd::OnNcCreate(cs);
    }
    int OnCreate(LPCREATESTRUCT)
    {
        g_trace.objectMessages.push_back(WM_CREATE);
        return g_trace.failCreate ? -1 : 0;
    }
    void OnDestroy() { g_trace.objectMessages.push_back(WM_DESTROY); }
    // The window owns the object: it is deleted after the window's last message, never by the
    // test.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfDeletingWnd, CWnd)
ON_WM_NCCREATE()
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

LRESULT attachingClassProc(HWND h, UINT message, WPARAM w, LPARAM l)
{
    // Only the first message arrives here, because h->proc is switched to AfxWndProc below; so
    // classProcMessages holds just WM_NCCREATE, while the object still sees WM_NCCREATE through
    // the AfxWndProc call.
    g_trace.classProcMessages.push_back(message);
    CWnd *pWnd = new CSelfDeletingWnd;
    pWnd->Attach(h);
    // No super procedure is kept, since the class's own procedure is this function, which attaches
    // a new object on every call.
    pWnd->m_pfnSuper = nullptr;
    h->proc = AfxGetAfxWndProc();
    return AfxWndProc(h, message, w, l);
}

class AttachingClass : public ::testing::Test
{
protected:
    // Copies the edit class and replaces its procedure, instance, name and cursor; it is
    // registered once for the whole suite, since a second registration of the name would fail.
    static void SetUpTestSuite()
    {
        WNDCLASS wc;
        ASSERT_TRUE(GetClassInfo(nullptr, "edit", &wc));
        wc.lpfnWndProc = &attachingClassProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = "Attaching";
        wc.hCursor = AfxLoadStandardCursor(IDC_ARROW);
        ASSERT_TRUE(AfxRegisterClass(&wc));
    }
    void SetUp() override { g_trace = Trace {}; }

    HWND createChild(UINT id)
    {
        CREATESTRUCT cs;
        cs.hInstance = AfxGetInstanceHandle();
        cs.lpszClass = "Attaching";
        cs.lpszName = "Grid";
        cs.style = LONG(WS_CHILD | WS_VISIBLE);
        // The child's id travels in hMenu, which is how GetDlgItem(1003) finds it later.
        cs.hMenu = reinterpret_cast<HMENU>(std::uintptr_t(id));
        cs.hwndParent = parent.m_hWnd;
        cs.x = 27;
        cs.y = 18;
        cs.cx = 420;
        cs.cy = 89;
        return AfxCreateWindow(cs);
    }

    CWnd parent;
};

TEST_F(AttachingClass, FirstMessageReachesClassProcedureThenObjectUntilItDeletesItself)
{
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_POPUP, CRect(0, 0, 600, 400), nullptr, 0));
    HWND h = createChild(1003);
    ASSERT_NE(h, nullptr);

    EXPECT_EQ(g_trace.classProcMessages, std::vector<UINT> {WM_NCCREATE});
    EXPECT_EQ(g_trace.objectMessages, (std::vector<UINT> {WM_NCCREATE, WM_CREATE}));
    EXPECT_EQ(g_trace.liveObjects, 1);
    CWnd *grid = parent.GetDlgItem(1003);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->m_hWnd, h);
    EXPECT_EQ(grid->GetWindowTextString(), "Grid");
    // The geometry is cs.x, cs.y, cs.cx and cs.cy as given, relative to the parent widget.
    EXPECT_EQ(grid->GetWidget()->geometry(), QRect(27, 18, 420, 89));
    EXPECT_EQ(grid->GetWidget()->parentWidget(), parent.GetWidget());
    EXPECT_EQ(grid->GetWidget()->cursor().shape(), Qt::ArrowCursor);

    parent.DestroyWindow();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(g_trace.liveObjects, 0);
    // WM_DESTROY is the object's last recorded message before PostNcDestroy deletes it.
    EXPECT_EQ(g_trace.objectMessages.back(), WM_DESTROY);
}

TEST_F(AttachingClass, RefusedCreationLeavesNoWindowAndNoObject)
{
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    g_trace.failCreate = true;
    EXPECT_EQ(createChild(7), nullptr);
    EXPECT_EQ(g_trace.liveObjects, 0);
    EXPECT_EQ(parent.GetDlgItem(7), nullptr);
    parent.DestroyWindow();
}

TEST_F(AttachingClass, WidgetDeletedByQtTakesTheWindowAndObjectAlong)
{
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    HWND h = createChild(1003);
    ASSERT_EQ(g_trace.liveObjects, 1);
    // Deleting the widget directly, without DestroyWindow, should still destroy both windows,
    // clear parent.m_hWnd and delete the attached object.
    delete parent.GetWidget();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(parent.m_hWnd, nullptr);
    EXPECT_EQ(g_trace.liveObjects, 0);
}

TEST(WindowCreation, UnknownClassCreatesNothing)
{
    CREATESTRUCT cs;
    cs.lpszClass = "NoSuchClass";
    EXPECT_EQ(AfxCreateWindow(cs), nullptr);
}

} // namespace
