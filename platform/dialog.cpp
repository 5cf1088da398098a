/*
 * Builds dialog windows on Qt widgets from DLGTEMPLATE resources. Create finds the template,
 * CreateFromTemplate measures dialog units on the template's font and makes the top DialogWidget,
 * CreateControls makes one child window per item, and OnInitDialog then fills the controls with
 * UpdateData(FALSE). DoModal runs Create with m_bModal set, then a local event loop that ends when
 * EndDialog stores the result and quits it, or when the widget is destroyed. Enter, Esc, the close
 * box and OK all arrive as WM_COMMAND, and OnOK ends the dialog only when UpdateData(TRUE)
 * succeeds. Menu-bar commands the dialog does not handle go to its owner.
 */
#include "platform/dialog.h"

#include "platform/dlgcontrols_p.h"
#include "platform/resources.h"
#include "platform/wndclass.h"
#include "platform/wndwidget.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

namespace {

// One hook for the whole process; while it is null, a template's menu id is ignored.
AfxDialogMenuHook g_menuHook = nullptr;

// The dialog's own window: Enter and Esc become the dialog's commands.
class DialogWidget : public WndWidget
{
public:
    // Made with a null handle, because the HWND exists only after AfxCreateWindow; until setHwnd,
    // keys go to the base class.
    DialogWidget(HWND hWnd, UINT nIDDefault)
        : WndWidget(hWnd, nullptr, Qt::Dialog)
        , m_nIDDefault(nIDDefault)
    { }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        HWND h = hwnd();
        // With Ctrl or Alt held, Enter and Esc are left to the base class rather than taken as the
        // dialog's commands.
        if (!h || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            WndWidget::keyPressEvent(event);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            sendCommand(h, enterCommand(h));
            break;
        case Qt::Key_Escape:
            sendCommand(h, IDCANCEL);
            break;
        default:
            WndWidget::keyPressEvent(event);
        }
    }

private:
    // The focused push button's id, else the default button's.
    UINT enterCommand(HWND h) const
    {
        if (HWND focused = childOf(h, focusWidget()))
            if (qobject_cast<QPushButton *>(focused->widget.data()))
                return focused->id;
        return m_nIDDefault;
    }

    static HWND childOf(HWND h, const QWidget *w)
    {
        // Only direct children whose own widget has the focus match; any other focus sends Enter
        // to the default button.
        for (HWND child : h->children)
            if (w && child->widget == w)
                return child;
        return nullptr;
    }

    static HWND childWithId(HWND h, UINT id)
    {
        for (HWND child : h->children)
            if (child->id == id)
                return child;
        return nullptr;
    }

    // As if the button had been clicked; a disabled button does nothing.
    static void sendCommand(HWND h, UINT id)
    {
        HWND button = childWithId(h, id);
        // A missing button still sends the command, with a null LPARAM, so Esc sends IDCANCEL even
        // in a dialog without a Cancel button.
        if (button && button->widget && !button->widget->isEnabled())
            return;
        ::SendMessage(h, WM_COMMAND, MAKEWPARAM(WORD(id), WORD(BN_CLICKED)),
            reinterpret_cast<LPARAM>(button));
    }

    UINT m_nIDDefault;
};

// Screen position of the owner's client area: a pop-up dialog's template position counts
// from there. A frame's menu bar is not part of its client area.
QPoint ownerClientOrigin(CWnd *pOwner)
{
    QWidget *w = pOwner ? pOwner->GetWidget() : nullptr;
    if (!w)
        return QPoint(0, 0);
    // The widget's top-left corner in screen coordinates, moved down by a visible menu bar.
    QPoint origin = w->mapToGlobal(QPoint(0, 0));
    if (auto *frame = qobject_cast<QMainWindow *>(w))
        if (QWidget *menu = frame->menuWidget(); menu && !menu->isHidden())
            origin.ry() += menu->height();
    return origin;
}

// Rounds half away from zero with a 64-bit product: 7 * 6 / 4 = 10.5 gives 11, and -42 / 4 gives
// -11; the denominator must not be zero.
int mulDiv(int value, int numerator, int denominator)
{
    const long long product = (long long)value * numerator;
    const long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

// The previous hook is returned so that a caller can put it back.
AfxDialogMenuHook AfxSetDialogMenuHook(AfxDialogMenuHook hook)
{
    AfxDialogMenuHook previous = g_menuHook;
    g_menuHook = hook;
    return previous;
}

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd *pParentWnd)
    : m_nIDTemplate(nIDTemplate)
    , m_pParentWnd(pParentWnd)
{ }

BOOL CDialog::Create(UINT nIDTemplate, CWnd *pParentWnd)
{
    // A missing template fails before anything changes, m_nIDTemplate included.
    const DLGTEMPLATE *dlgTemplate = AfxFindResource<DLGTEMPLATE>(nIDTemplate);
    if (!dlgTemplate) {
        TRACE("Dialog template %u not found.\n", nIDTemplate);
        return FALSE;
    }
    m_nIDTemplate = nIDTemplate;
    // Without a parent the main window owns the dialog, and the position counts from its client
    // area.
    CWnd *pOwner = pParentWnd ? pParentWnd : AfxGetMainWnd();
    if (!CreateFromTemplate(*dlgTemplate, pOwner))
        return FALSE;
    // OnInitDialog runs before the window is shown; it may destroy the window, which the IsWindow
    // checks below catch.
    OnInitDialog();
    if (IsWindow(m_hWnd) && (dlgTemplate->style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return IsWindow(m_hWnd);
}

BOOL CDialog::CreateFromTemplate(const DLGTEMPLATE &t, CWnd *pOwner)
{
    QFont font(QString::fromUtf8(t.lpszFontName ? t.lpszFontName : ""));
    if (t.wPointSize)
        font.setPointSize(t.wPointSize);
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Half of the average letter width, rounded up: an alphabet 312 pixels wide gives 12 per
    // letter and a unit of 6, so MapDialogRect turns 100 units into 150 pixels.
    m_baseUnitX = (alphabet / 26 + 1) / 2;
    // The vertical unit is the line height: with 16 pixels, MapDialogRect turns 100 units into 200
    // pixels.
    m_baseUnitY = metrics.height();

    // The last item marked as default with a real id wins; with none, Enter sends IDOK.
    m_nIDDefault = IDOK;
    for (std::size_t i = 0; i < t.nItems; ++i)
        if (AfxIsDefaultButton(t.pItems[i]) && t.pItems[i].nID != IDC_STATIC)
            m_nIDDefault = UINT(t.pItems[i].nID);

    CRect rc(t.x, t.y, t.x + t.cx, t.y + t.cy);
    MapDialogRect(&rc);
    const QPoint origin = ownerClientOrigin(pOwner);

    auto *top = new DialogWidget(nullptr, m_nIDDefault);
    top->setFont(font);
    Qt::WindowFlags flags = Qt::Dialog;
    // Without WS_SYSMENU the window gets a title bar but no system buttons.
    if (!(t.style & WS_SYSMENU))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    top->setWindowFlags(flags);
    if (m_bModal)
        top->setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With the fixed client size, the top widget takes exactly the client's size and cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *client = new QWidget;
    client->setFixedSize(rc.Width(), rc.Height());
    layout->addWidget(client);

    CREATESTRUCT cs;
    cs.hInstance = AfxGetInstanceHandle();
    cs.hwndParent = pOwner ? pOwner->m_hWnd : nullptr;
    cs.x = origin.x() + rc.left;
    cs.y = origin.y() + rc.top;
    cs.cx = rc.Width();
    cs.cy = rc.Height();
    // WS_VISIBLE is held back so that showing is left to Create or DoModal; WS_CHILD is removed
    // because the dialog is a top-level window.
    cs.style = LONG(t.style & ~WS_VISIBLE & ~WS_CHILD);
    cs.lpszName = t.lpszCaption;
    HWND h = AfxCreateWindow(cs, this, top);
    if (!h)
        return FALSE;
    top->setHwnd(h);
    AfxSetClientWidget(h, client);

    // A failed control destroys the whole dialog, controls made so far included.
    if (!CreateControls(t)) {
        DestroyWindow();
        return FALSE;
    }
    if (t.nIDMenu && g_menuHook)
        g_menuHook(this, t.nIDMenu);
    return TRUE;
}

BOOL CDialog::CreateControls(const DLGTEMPLATE &t)
{
    std::vector<QWidget *> tabOrder;
    std::vector<QWidget *> groupBoxes;
    // Controls are made in template order, and the tab order follows that order among the
    // WS_TABSTOP items.
    for (std::size_t i = 0; i < t.nItems; ++i) {
        const DLGITEMTEMPLATE &item = t.pItems[i];
        CRect rc(item.x, item.y, item.x + item.cx, item.y + item.cy);
        MapDialogRect(&rc);
        CREATESTRUCT cs;
        cs.hInstance = AfxGetInstanceHandle();
        cs.hwndParent = m_hWnd;
        // The control's id goes in as its menu handle, cut to 16 bits.
        cs.hMenu = reinterpret_cast<HMENU>(std::uintptr_t(WORD(item.nID)));
        cs.x = rc.left;
        cs.y = rc.top;
        cs.cx = rc.Width();
        cs.cy = rc.Height();
        cs.style = LONG(item.style | WS_CHILD);
        cs.lpszName = item.lpszText;
        QWidget *widget = AfxMakeControlWidget(item);
        if (!widget)
            cs.lpszClass = item.lpszClass; // a registered class makes its own window
        HWND hCtrl = AfxCreateWindow(cs, nullptr, widget);
        if (!hCtrl) {
            TRACE("Failed to create control %d of class %s.\n", item.nID,
                item.lpszClass ? item.lpszClass : "(none)");
            return FALSE;
        }
        AfxConnectControl(hCtrl);
        QWidget *shown = AfxGetWindowWidget(hCtrl);
        if (AfxIsGroupBox(item))
            groupBoxes.push_back(shown);
        // A control that takes no focus loses it entirely; a tab stop adds strong focus to the
        // policy it has and joins the tab chain.
        if (!AfxTakesFocus(item)) {
            shown->setFocusPolicy(Qt::NoFocus);
        } else if (item.style & WS_TABSTOP) {
            shown->setFocusPolicy(Qt::FocusPolicy(shown->focusPolicy() | Qt::StrongFocus));
            tabOrder.push_back(shown);
        } else {
            // No tab stop: Tab passes the control by, but a click still gives it the focus.
            // Qt hands a policy set here on to the focus proxy, so it is taken from the widget
            // that really takes the focus (a grid's view inside the control's window), not
            // from the outer widget, whose own policy is none.
            QWidget *taker = shown;
            while (taker->focusProxy())
                taker = taker->focusProxy();
            shown->setFocusPolicy(Qt::FocusPolicy(taker->focusPolicy() & ~Qt::TabFocus));
        }
    }
    // Group boxes only frame their neighbours: beneath them, they must not take their clicks.
    for (QWidget *group : groupBoxes)
        group->lower();
    // Consecutive pairs are chained; with fewer than two tab stops nothing changes.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    return TRUE;
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    lpRect->left = mulDiv(lpRect->left, m_baseUnitX, 4);
    lpRect->right = mulDiv(lpRect->right, m_baseUnitX, 4);
    lpRect->top = mulDiv(lpRect->top, m_baseUnitY, 8);
    lpRect->bottom = mulDiv(lpRect->bottom, m_baseUnitY, 8);
}

int CDialog::DoModal()
{
    // m_bModal is on only while Create runs, so the widget becomes application modal and a later
    // Create makes a modeless dialog.
    m_bModal = true;
    m_bModalEnded = false;
    // Stays -1 when the window is destroyed without EndDialog.
    m_nModalResult = -1;
    const BOOL created = Create(m_nIDTemplate, m_pParentWnd);
    m_bModal = false;
    if (!created)
        return -1;
    QEventLoop loop;
    // A window destroyed from elsewhere (with its owner) ends the dialog too.
    QObject::connect(GetWidget(), &QObject::destroyed, &loop, &QEventLoop::quit);
    // An EndDialog during OnInitDialog skips showing and the loop altogether.
    if (!m_bModalEnded) {
        m_pModalLoop = &loop;
        ShowWindow(SW_SHOW);
        loop.exec(QEventLoop::DialogExec);
        m_pModalLoop = nullptr;
    }
    // The window is destroyed on every way out of the loop.
    DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    // A modeless dialog, with no loop running, is only hidden here, not destroyed.
    m_nModalResult = nResult;
    m_bModalEnded = true;
    if (m_pModalLoop)
        m_pModalLoop->quit();
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void *pExtra)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    // Commands of the dialog's menu bar go on to the owner (the main frame routes them as
    // its own); control notifications and control ids stay with the dialog.
    const bool isCommand
        = nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI || nCode == CN_PROBE_COMMAND;
    // Only command ids from 0x8000 up to below 0xF000 go on: 0x8001 goes to the owner, IDOK (1)
    // stays here.
    if (!isCommand || nID < 0x8000 || nID >= 0xF000)
        return FALSE;
    CWnd *pOwner = GetOwner();
    // The check against this keeps an owner that is the dialog itself from routing the command in
    // a circle.
    return pOwner && pOwner != this ? pOwner->OnCmdMsg(nID, nCode, pExtra) : FALSE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // On failure the dialog stays open; Fail has already moved the focus to the bad field.
    if (!UpdateData(TRUE)) {
        TRACE("UpdateData failed during dialog termination.\n");
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// The close box is Cancel.
void CDialog::OnClose()
{
    // Sent through the message map, so whatever handles IDCANCEL also handles the close box.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}
