/*
 * Implements the window layer. Each HWND is a heap record, listed in a set of live windows, that
 * holds its widget, its parent, child, owner and owned links, its procedure and the CWnd bound to
 * it. ::SendMessage calls the record's procedure; AfxWndProc finds the permanent CWnd, keeps the
 * message for Default and calls WindowProc, which tries the message map before default processing.
 * Destruction sends WM_DESTROY, destroys owned and child windows, sends WM_NCDESTROY, unlinks and
 * deletes the record, schedules the widget's deletion and calls PostNcDestroy last. Widgets are
 * made at first request and placed from the creation rectangle.
 */
#include "platform/wnd.h"

#include "platform/frameposition.h"
#include "platform/wndclass.h"
#include "platform/wndwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// IsWindow checks membership here, so a handle that has been deleted is rejected before it is
// dereferenced.
std::unordered_set<HWND> &liveWindows()
{
    static std::unordered_set<HWND> windows;
    return windows;
}

// The message that the framework's procedure is handing to an object, for Default().
struct CurrentMessage
{
    HWND hWnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
// Saved and restored around each dispatch, so a nested send leaves the outer message in place for
// Default.
CurrentMessage g_currentMessage;

CWnd *g_pMainWnd = nullptr;

void eraseFrom(std::vector<HWND> &list, HWND hWnd)
{
    // Removes every occurrence of hWnd.
    list.erase(std::remove(list.begin(), list.end(), hWnd), list.end());
}

// Window texts live in the widget where the widget shows one (edits, buttons, group boxes,
// labels, captions); other windows keep theirs in the record.
bool widgetShowsText(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QGroupBox *>(w))
        return true;
    // A label that shows a pixmap does not count, so setting the text leaves its picture alone.
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().isNull();
    // Top-level widgets show their text as the title; plain child widgets keep it in the record.
    return w->isWindow();
}

QString widgetText(const QWidget *w)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return group->title();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    return w->windowTitle();
}

void setWidgetText(QWidget *w, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(w))
        group->setTitle(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else
        w->setWindowTitle(text);
}

HWND windowOfWidget(const QWidget *w)
{
    if (!w)
        return nullptr;
    // A linear search of all live windows; a widget that belongs to no window gives null.
    for (HWND h : liveWindows())
        if (h->widget == w)
            return h;
    return nullptr;
}

// Puts a window's widget where the window belongs: a child inside its parent's client
// widget at its creation rectangle, a pop-up as a window of its own over its owner, its
// outer frame at the creation position.
void placeWidget(HWND h, QWidget *w)
{
    const RECT &rc = h->rcCreate;
    if (h->parent) {
        QWidget *parentClient = AfxGetClientWidget(h->parent);
        // The widget is reparented only when it has moved, since Qt hides a widget whose parent
        // changes.
        if (w->parentWidget() != parentClient)
            w->setParent(parentClient);
    } else {
        QWidget *ownerWidget = h->owner ? AfxGetWindowWidget(h->owner) : nullptr;
        if (w->parentWidget() != ownerWidget)
            w->setParent(ownerWidget, w->windowFlags() | Qt::Window);
    }
    // CW_USEDEFAULT in either coordinate leaves the position to Qt; the size below follows the
    // same rule.
    if (rc.left != CW_USEDEFAULT && rc.top != CW_USEDEFAULT) {
        if (w->isWindow())
            AfxPlaceFrameAt(w, QPoint(rc.left, rc.top));
        else
            w->move(rc.left, rc.top);
    }
    if (rc.right != CW_USEDEFAULT && rc.bottom != CW_USEDEFAULT)
        w->resize(std::max(0, rc.right - rc.left), std::max(0, rc.bottom - rc.top));
}

} // namespace

// The window whose control notifications OnCommand drops; null when there is none.
HWND CWnd::s_hWndLockoutNotify = nullptr;

IMPLEMENT_DYNAMIC(CWnd, CObject)

// A window answers no message itself: everything unhandled goes to default processing.
const AFX_MSGMAP *CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}
const AFX_MSGMAP *CWnd::GetThisMessageMap()
{
    // Only the terminating entry, so lookups go on to CCmdTarget's map.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP messageMap = {&CCmdTarget::GetThisMessageMap, entries};
    return &messageMap;
}

namespace wnd_detail {
HWND newWindowRecord()
{
    HWND h = new HWND__;
    // Registered at once, so IsWindow accepts the new handle.
    liveWindows().insert(h);
    return h;
}

void destroyWindow(HWND h, bool widgetAlreadyGoing)
{
    // The destroying flag stops re-entry, for example from a WM_DESTROY handler or the widget's
    // destroyed signal.
    if (!IsWindow(h) || h->destroying)
        return;
    h->destroying = true;
    ::SendMessage(h, WM_DESTROY);
    // The lists are copied because each nested destroy erases itself from them; owned windows go
    // before children, both between WM_DESTROY and WM_NCDESTROY.
    for (HWND owned : std::vector<HWND>(h->owned))
        destroyWindow(owned, false);
    for (HWND child : std::vector<HWND>(h->children))
        destroyWindow(child, false);
    ::SendMessage(h, WM_NCDESTROY);

    if (h->parent)
        eraseFrom(h->parent->children, h);
    if (h->owner)
        eraseFrom(h->owner->owned, h);
    liveWindows().erase(h);
    // Disconnected so that the widget's later deletion does not reach this record after it is
    // freed.
    QObject::disconnect(h->widgetGone);

    QWidget *widget = h->widget;
    if (widget) {
        // The widget forgets the handle, which is about to be freed.
        if (auto *plain = qobject_cast<WndWidget *>(widget))
            plain->setHwnd(nullptr);
        if (!widgetAlreadyGoing)
            widget->hide();
        // Later, not now: the window may be going from inside one of its widget's events.
        widget->deleteLater();
    }
    // The object is kept so PostNcDestroy can run after the record is gone and m_hWnd is cleared;
    // a self-deleting object then leaves no handle behind.
    CWnd *pWnd = h->wnd;
    if (pWnd)
        pWnd->m_hWnd = nullptr;
    h->wnd = nullptr;
    // The wrapper that FromHandle made dies with the record; its handle is cleared first, so its
    // destructor finds no window to destroy.
    if (h->wrapper)
        h->wrapper->m_hWnd = nullptr;
    delete h;
    if (pWnd)
        pWnd->PostNcDestroy();
}
} // namespace wnd_detail

BOOL IsWindow(HWND hWnd)
{
    // Null and destroyed handles both give FALSE, with a lookup only.
    return hWnd && liveWindows().count(hWnd) != 0;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Sending to a dead handle does nothing and returns 0.
    if (!IsWindow(hWnd))
        return 0;
    WNDPROC proc = hWnd->proc ? hWnd->proc : &::DefWindowProc;
    return proc(hWnd, message, wParam, lParam);
}

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_NCCREATE:
        // OnNcCreate's default returns this TRUE through Default.
        return TRUE;
    case WM_CLOSE:
        ::DestroyWindow(hWnd);
        return 0;
    default:
        return 0;
    }
}

BOOL DestroyWindow(HWND hWnd)
{
    if (!IsWindow(hWnd))
        return FALSE;
    wnd_detail::destroyWindow(hWnd, false);
    return TRUE;
}

WNDPROC SubclassWindow(HWND hWnd, WNDPROC lpfnWndProc)
{
    if (!IsWindow(hWnd))
        return nullptr;
    // Returns the previous procedure (null meaning the default), so the caller can chain to it as
    // CWnd::DefWindowProc does through m_pfnSuper.
    const WNDPROC previous = hWnd->proc;
    hWnd->proc = lpfnWndProc;
    return previous;
}

LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd *pWnd = CWnd::FromHandlePermanent(hWnd);
    // A handle with no permanent object gets default processing; a wrapper is never dispatched to.
    if (!pWnd)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    const CurrentMessage saved = g_currentMessage;
    g_currentMessage = {hWnd, message, wParam, lParam};
    const LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    g_currentMessage = saved;
    return result;
}

WNDPROC AfxGetAfxWndProc()
{
    return &AfxWndProc;
}

QWidget *AfxGetWindowWidget(HWND hWnd)
{
    if (!IsWindow(hWnd))
        return nullptr;
    // A dead handle gives null; a live one without a widget gets a plain WndWidget.
    if (!hWnd->widget)
        AfxSetWindowWidget(hWnd, new WndWidget(hWnd));
    return hWnd->widget;
}

QWidget *AfxGetClientWidget(HWND hWnd)
{
    QWidget *widget = AfxGetWindowWidget(hWnd);
    return hWnd && hWnd->client ? hWnd->client.data() : widget;
}

void AfxSetWindowWidget(HWND hWnd, QWidget *widget)
{
    if (!IsWindow(hWnd) || !widget)
        return;
    // A window takes one widget; a second call keeps the first.
    ASSERT(!hWnd->widget);
    if (hWnd->widget)
        return;
    hWnd->widget = widget;
    placeWidget(hWnd, widget);
    // A widget that Qt deletes (with its parent, say) takes its window along.
    hWnd->widgetGone = QObject::connect(
        widget, &QObject::destroyed, [hWnd] { wnd_detail::destroyWindow(hWnd, true); });
}

void AfxSetClientWidget(HWND hWnd, QWidget *client)
{
    if (IsWindow(hWnd))
        hWnd->client = client;
}

CWnd *AfxGetMainWnd()
{
    return g_pMainWnd;
}
void AfxSetMainWnd(CWnd *pWnd)
{
    g_pMainWnd = pWnd;
}

// --- CWnd ------------------------------------------------------------------------------

CWnd::~CWnd()
{
    HWND h = m_hWnd;
    // Only a window still bound to this object is destroyed; the links are cleared first so that
    // destroyWindow does not call PostNcDestroy on an object already being destroyed.
    if (!IsWindow(h) || h->wnd != this)
        return;
    h->wnd = nullptr;
    m_hWnd = nullptr;
    // Without the application the widgets cannot be touched any more; the record stays.
    if (QCoreApplication::instance())
        ::DestroyWindow(h);
}

BOOL CWnd::Attach(HWND hWndNew)
{
    ASSERT(m_hWnd == nullptr);
    if (!IsWindow(hWndNew) || m_hWnd)
        return FALSE;
    // Attaching supersedes a temporary wrapper; the wrapper's handle is cleared before reset so
    // its destructor leaves the window alone.
    if (hWndNew->wrapper) {
        hWndNew->wrapper->m_hWnd = nullptr;
        hWndNew->wrapper.reset();
    }
    hWndNew->wnd = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    // The window survives without an object; m_hWnd is cleared in every case.
    if (IsWindow(h) && h->wnd == this)
        h->wnd = nullptr;
    m_hWnd = nullptr;
    return h;
}

CWnd *CWnd::FromHandlePermanent(HWND hWnd)
{
    return IsWindow(hWnd) ? hWnd->wnd : nullptr;
}

CWnd *CWnd::FromHandle(HWND hWnd)
{
    if (!IsWindow(hWnd))
        return nullptr;
    if (hWnd->wnd)
        return hWnd->wnd;
    // One wrapper per record, made on the first request, reused, and owned by the record.
    if (!hWnd->wrapper) {
        hWnd->wrapper = std::make_unique<CWnd>();
        hWnd->wrapper->m_hWnd = hWnd;
    }
    return hWnd->wrapper.get();
}

QWidget *CWnd::GetWidget() const
{
    return AfxGetWindowWidget(m_hWnd);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT &)
{
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange *) { }

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT &rect,
    CWnd *pParentWnd, UINT nID, void *lpParam, QWidget *pWidget)
{
    CREATESTRUCT cs;
    cs.lpCreateParams = lpParam;
    cs.hInstance = AfxGetInstanceHandle();
    // A child's id travels in hMenu.
    cs.hMenu = reinterpret_cast<HMENU>(std::uintptr_t(nID));
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    // For rect {10, 20, 110, 70}, cx is 100 and cy is 50.
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = LONG(dwStyle);
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    // PreCreateWindow may edit cs; FALSE stops the creation here.
    if (!PreCreateWindow(cs))
        return FALSE;
    return AfxCreateWindow(cs, this, pWidget) != nullptr;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult)
{
    // WM_COMMAND goes through command routing rather than the message map; if it is unhandled, it
    // falls to default processing.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    // Entries are looked up by message alone.
    const AFX_MSGMAP_ENTRY *entry = FindMessageEntry(message, 0, 0);
    if (!entry)
        return FALSE;
    *pResult = entry->pfn(this, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return m_pfnSuper(m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Only meaningful inside an AfxWndProc dispatch; outside one it passes message 0.
    return DefWindowProc(
        g_currentMessage.message, g_currentMessage.wParam, g_currentMessage.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // For wParam MAKEWPARAM(id, BN_CLICKED), the id is in the low word and the code in the high
    // word.
    const UINT nID = LOWORD(wParam);
    const int nCode = HIWORD(wParam);
    // A control's notification while this window exchanges its data is dropped: the
    // exchange itself changes the controls and must not run their handlers.
    if (lParam != 0 && s_hWndLockoutNotify && s_hWndLockoutNotify == m_hWnd)
        return TRUE;
    return OnCmdMsg(nID, nCode, nullptr);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::Invalidate(BOOL)
{
    // The erase flag is ignored; update schedules a paint, while UpdateWindow paints at once.
    if (QWidget *w = GetWidget())
        w->update();
}

void CWnd::UpdateWindow()
{
    if (QWidget *w = GetWidget())
        w->repaint();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget *w = GetWidget();
    if (!w)
        return FALSE;
    const BOOL wasVisible = w->isVisible();
    if (nCmdShow == SW_HIDE) {
        // Read before hiding, because hiding changes which window is active.
        const bool hadKeyboard = w->isWindow() && w->isActiveWindow();
        w->hide();
        m_hWnd->style &= ~WS_VISIBLE;
        // A window that had the keyboard hands it to its owner. Without a window manager
        // to pass it on, the X server would give it to the root window, and no window of the
        // program would take keys until the user clicked one.
        QWidget *owner = w->isWindow() ? w->parentWidget() : nullptr;
        // The keyboard goes back only to a visible owner window.
        if (hadKeyboard && owner && owner->window()->isVisible())
            owner->window()->activateWindow();
        return wasVisible;
    }
    w->show();
    m_hWnd->style |= WS_VISIBLE;
    // Only a window that comes into view is brought to the front and activated: showing one
    // that is shown already (as a paint that re-applies a window's visibility does) leaves
    // the stacking and the keyboard focus where the user put them.
    if (w->isWindow() && !wasVisible) {
        w->raise();
        w->activateWindow();
    }
    // Returns the previous visibility, as in the hide branch.
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    // Reads the widget without creating one, so a window with no widget yet counts as hidden.
    QWidget *w = IsWindow(m_hWnd) ? m_hWnd->widget.data() : nullptr;
    return w && w->isVisible();
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!IsWindow(m_hWnd))
        return FALSE;
    // Returns the previous disabled state so a caller can restore it; PrintJob re-enables the main
    // window only if it was enabled before.
    const BOOL wasDisabled = (m_hWnd->style & WS_DISABLED) != 0;
    if (bEnable)
        m_hWnd->style &= ~WS_DISABLED;
    else
        m_hWnd->style |= WS_DISABLED;
    if (QWidget *w = GetWidget())
        w->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return IsWindow(m_hWnd) && !(m_hWnd->style & WS_DISABLED);
}

CWnd *CWnd::GetDlgItem(int nID) const
{
    if (!IsWindow(m_hWnd))
        return nullptr;
    // The first child with the id wins, as the permanent object or a wrapper.
    for (HWND child : m_hWnd->children)
        if (child->id == UINT(nID))
            return FromHandle(child);
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return IsWindow(m_hWnd) ? int(m_hWnd->id) : 0;
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    *lpRect = RECT {0, 0, 0, 0};
    if (!IsWindow(m_hWnd))
        return;
    QWidget *client = AfxGetClientWidget(m_hWnd);
    *lpRect = RECT {0, 0, client->width(), client->height()};
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    if (!IsWindow(m_hWnd))
        return;
    // The record always keeps the text, and null becomes empty.
    m_hWnd->text = lpszString ? lpszString : "";
    QWidget *w = GetWidget();
    if (w && widgetShowsText(w))
        setWidgetText(w, QString::fromStdString(m_hWnd->text));
}

std::string CWnd::GetWindowTextString() const
{
    if (!IsWindow(m_hWnd))
        return {};
    QWidget *w = m_hWnd->widget;
    // When the widget shows the text, its current text wins, so edits the user has typed are
    // returned.
    if (w && widgetShowsText(w))
        return widgetText(w).toStdString();
    return m_hWnd->text;
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    if (!lpszStringBuf || nMaxCount <= 0)
        return 0;
    const std::string text = GetWindowTextString();
    // With nMaxCount 5 and "Hello world", "Hell" and a NUL are copied and 4 is returned.
    const size_t count = std::min(text.size(), size_t(nMaxCount - 1));
    std::memcpy(lpszStringBuf, text.data(), count);
    lpszStringBuf[count] = '\0';
    return int(count);
}

CWnd *CWnd::SetFocus()
{
    // The focus holder is read before focus moves; it gives null when that widget belongs to no
    // window.
    HWND previous = windowOfWidget(QApplication::focusWidget());
    if (QWidget *w = GetWidget())
        w->setFocus(Qt::OtherFocusReason);
    return previous ? FromHandle(previous) : nullptr;
}

CWnd *CWnd::GetParent() const
{
    if (!IsWindow(m_hWnd))
        return nullptr;
    if (m_hWnd->parent)
        return FromHandle(m_hWnd->parent);
    // A pop-up's parent is its owner; another window without a parent has none.
    return (m_hWnd->style & WS_POPUP) ? FromHandle(m_hWnd->owner) : nullptr;
}

CWnd *CWnd::GetOwner() const
{
    if (!IsWindow(m_hWnd))
        return nullptr;
    // The owner, or else the parent.
    return FromHandle(m_hWnd->owner ? m_hWnd->owner : m_hWnd->parent);
}

BOOL CWnd::DestroyWindow()
{
    // The object may be gone when this returns (a self-deleting window).
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::OnNcCreate(LPCREATESTRUCT)
{
    return BOOL(Default());
}
int CWnd::OnCreate(LPCREATESTRUCT)
{
    return int(Default());
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnClose()
{
    Default();
}
