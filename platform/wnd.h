#pragma once
// Windows: the layer's record of one window (HWND__) and the framework's window object CWnd
// that can be attached to it. A window has a window procedure through which every message
// reaches it; the framework's procedure (AfxWndProc) hands a message to the attached object,
// whose message map picks the handler. On screen a window is a QWidget.

#include "platform/cmdtarget.h"
#include "platform/types.h"

#include <QMetaObject>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class CWnd;
class CDataExchange;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;

// A position or size the window's creator leaves to the layer.
constexpr int CW_USEDEFAULT = -2147483647 - 1;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// Key and button state carried in a mouse message's wParam.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;

constexpr LPARAM MAKELPARAM(int lo, int hi)
{
    return LPARAM((std::uintptr_t(WORD(lo))) | (std::uintptr_t(WORD(hi)) << 16));
}
// Signed client coordinates packed into a mouse message's lParam.
constexpr int GET_X_LPARAM(LPARAM l)
{
    return std::int16_t(LOWORD(std::uintptr_t(l)));
}
constexpr int GET_Y_LPARAM(LPARAM l)
{
    return std::int16_t(HIWORD(std::uintptr_t(l)));
}

// The parameters of a window's creation, passed with WM_NCCREATE and WM_CREATE.
struct CREATESTRUCT
{
    void *lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr; // for a child window: its control id
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCTSTR lpszName = nullptr;
    LPCTSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT *;

// The layer's record of one window. It lives from the window's creation until the last
// message of its destruction (WM_NCDESTROY); a handle is valid exactly while IsWindow says so.
struct HWND__
{
    QPointer<QWidget> widget; // the window on screen; made on first need
    QPointer<QWidget> client; // where child windows go: the widget, or an inner one
    QMetaObject::Connection widgetGone;
    WNDPROC proc = nullptr;
    CWnd *wnd = nullptr; // the attached object, if any
    std::unique_ptr<CWnd> wrapper; // a temporary object for a window nobody attached to
    UINT id = 0; // control id of a child window
    std::string className;
    std::string text; // window text of a window whose widget shows none
    DWORD style = 0;
    RECT rcCreate {0, 0, 0, 0}; // creation rectangle in pixels (parent client or screen)
    HWND parent = nullptr; // child windows: their parent
    HWND owner = nullptr; // pop-up windows: their owner
    std::vector<HWND> children; // creation order
    std::vector<HWND> owned;
    bool destroying = false;
};

// Whether the handle names a window that exists.
BOOL IsWindow(HWND hWnd);
// Sends a message through the window's current procedure; 0 for a window that does not exist.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The layer's default processing of a message: WM_NCCREATE succeeds, WM_CLOSE destroys the
// window, everything else is answered with 0 (the widgets draw and edit themselves).
LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Destroys the window, its owned windows and its children (see CWnd::DestroyWindow).
BOOL DestroyWindow(HWND hWnd);
// Replaces the window's procedure; every later message goes through the new one. Returns
// the previous procedure, or null for a window that does not exist.
WNDPROC SubclassWindow(HWND hWnd, WNDPROC lpfnWndProc);
// The framework's window procedure: hands each message to the attached object's WindowProc.
LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
WNDPROC AfxGetAfxWndProc();

// The window's widget, made (a plain widget that forwards its events as messages) when the
// window has none yet.
QWidget *AfxGetWindowWidget(HWND hWnd);
// The widget in which the window's children are placed.
QWidget *AfxGetClientWidget(HWND hWnd);
// Gives a window the widget that shows it, for a window procedure or creator that builds its
// own (a grid, a frame); the widget is placed in the window's parent at its creation
// rectangle. A window can receive its widget only once, before anyone needed it.
void AfxSetWindowWidget(HWND hWnd, QWidget *widget);
// Sets where the children of a window go, for a widget with a frame of its own around them.
void AfxSetClientWidget(HWND hWnd, QWidget *client);

// The application's main window, which owns a dialog created without a parent. The
// application sets it when its frame exists.
CWnd *AfxGetMainWnd();
void AfxSetMainWnd(CWnd *pWnd);

namespace wnd_detail {
void destroyWindow(HWND hWnd, bool widgetAlreadyGoing);
}

class CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)
public:
    HWND m_hWnd = nullptr;
    // The procedure that default processing calls (a window class's own procedure once the
    // framework took the window over); null means the layer's default processing.
    WNDPROC m_pfnSuper = nullptr;

    CWnd() = default;
    // An object deleted while its window exists destroys the window.
    ~CWnd() override;
    CWnd(const CWnd &) = delete;
    CWnd &operator=(const CWnd &) = delete;

    // Attaches the window to this object, so that the framework's procedure hands it every
    // message of the window.
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // The object attached to the window; for a window nobody attached to, a temporary object
    // that the window owns and deletes with itself. Null for no window.
    static CWnd *FromHandle(HWND hWnd);
    // The object attached to the window, or null.
    static CWnd *FromHandlePermanent(HWND hWnd);
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The widget that shows the window (layer accessor), null without a window.
    QWidget *GetWidget() const;

    // Creates a window of a registered class (null: a plain window) with this object
    // attached from its first message on. A creator that shows the window through a widget
    // of its own passes that widget.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT &rect,
        CWnd *pParentWnd, UINT nID, void *lpParam = nullptr, QWidget *pWidget = nullptr);

    // Every message of the window: the message map first, else default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled.
    LRESULT Default();
    // WM_COMMAND: LOWORD(wParam) the id, HIWORD(wParam) the notification code, lParam the
    // control's handle (0 for a menu, accelerator or toolbar command).
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The whole client area is repainted later.
    void Invalidate(BOOL bErase = TRUE);
    // Paints at once what is waiting to be painted.
    void UpdateWindow();
    // Returns whether the window was visible before. A top-level window that comes into view
    // is raised and activated; one already shown keeps its place and the focus.
    BOOL ShowWindow(int nCmdShow);
    // Visible when the window and all its parents are shown.
    BOOL IsWindowVisible() const;
    // Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    // The child window with the control id, or null.
    CWnd *GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    // The client area in device pixels, origin 0, 0.
    void GetClientRect(LPRECT lpRect) const;
    void SetWindowText(LPCTSTR lpszString);
    // Copies at most nMaxCount - 1 characters and a terminating zero; returns the count copied.
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    std::string GetWindowTextString() const;
    // Returns the window that had the focus before, or null.
    CWnd *SetFocus();
    // A child's parent, a pop-up's owner.
    CWnd *GetParent() const;
    CWnd *GetOwner() const;
    // Sends WM_DESTROY, destroys owned and child windows, sends WM_NCDESTROY, detaches the
    // object and calls PostNcDestroy, where a self-deleting object deletes itself.
    virtual BOOL DestroyWindow();

    // TRUE moves the fields' values to the members, FALSE the members to the fields; FALSE
    // when a field fails. Notifications of the window's controls are ignored meanwhile.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
    // Called after the window's last message, when the object is already detached.
    virtual void PostNcDestroy() { }
    // Lets a class change the creation parameters before the window is made.
    virtual BOOL PreCreateWindow(CREATESTRUCT &cs);
    virtual void DoDataExchange(CDataExchange *pDX);

    BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnPaint();
    void OnDestroy();
    void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    friend void wnd_detail::destroyWindow(HWND, bool);
    // The window whose controls' notifications are ignored while its data exchange runs.
    static HWND s_hWndLockoutNotify;
};

// Window messages in a message map; each handler keeps the framework's signature.
#define ON_WM_MESSAGE_(msg, call)                                                                  \
    {msg, 0, 0, 0, [](CCmdTarget *t, WPARAM w, LPARAM l) -> LRESULT {                              \
         auto *self = static_cast<ThisClass *>(t);                                                 \
         (void)w;                                                                                  \
         (void)l;                                                                                  \
         call;                                                                                     \
     }},
#define ON_WM_NCCREATE()                                                                           \
    ON_WM_MESSAGE_(WM_NCCREATE, return self->OnNcCreate(reinterpret_cast<LPCREATESTRUCT>(l)))
#define ON_WM_CREATE()                                                                             \
    ON_WM_MESSAGE_(WM_CREATE, return self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(l)))
#define ON_WM_MOUSEMOVE()                                                                          \
    ON_WM_MESSAGE_(                                                                                \
        WM_MOUSEMOVE, self->OnMouseMove(UINT(w), CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l)));        \
        return 0)
#define ON_WM_PAINT() ON_WM_MESSAGE_(WM_PAINT, self->OnPaint(); return 0)
#define ON_WM_DESTROY() ON_WM_MESSAGE_(WM_DESTROY, self->OnDestroy(); return 0)
#define ON_WM_CLOSE() ON_WM_MESSAGE_(WM_CLOSE, self->OnClose(); return 0)
