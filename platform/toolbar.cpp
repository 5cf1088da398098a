/*
 * Backs the toolbar with a QToolBar whose actions each carry a command id in their data, with zero
 * for separators. CreateEx makes the bar and a timer that polls the parent window's command route.
 * LoadToolBar builds the buttons from a registered TOOLBARDEF and an image strip, and a triggered
 * button sends WM_COMMAND to the parent, then refreshes the states. OnUpdateCmdUI runs a CCmdUI
 * over each button to set its enabled and checked states, and disconnectButtons stops the timer
 * and cuts the actions' connections when the window is destroyed.
 */
#include "platform/toolbar.h"

#include "platform/resources.h"
#include "platform/stringtable.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
// How often the buttons ask their route whether they are enabled, while the bar exists.
constexpr int idleUpdateIntervalMs = 250;
} // namespace

BOOL CToolBar::CreateEx(
    CWnd *pParentWnd, DWORD /*dwCtrlStyle*/, DWORD dwStyle, const RECT & /*rcBorders*/, UINT nID)
{
    // Only the alignment, tooltip, fly-by, gripper and dynamic-size bits are kept as bar styles;
    // alignment and gripper are left out of the window style passed to CWnd::Create.
    m_dwStyle = dwStyle
        & (CBRS_ALIGN_ANY | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC);
    auto *bar = new QToolBar;
    bar->setMovable(false);
    bar->setFloatable(false);
    if (!CWnd::Create(nullptr, nullptr, dwStyle & ~(CBRS_ALIGN_ANY | CBRS_GRIPPER), CRect(),
            pParentWnd, nID, nullptr, bar))
        return FALSE;
    auto *timer = new QTimer(bar);
    timer->setInterval(idleUpdateIntervalMs);
    // The timer is a child of the bar, and its callback uses this; disconnectButtons stops it when
    // the window is destroyed.
    QObject::connect(timer, &QTimer::timeout, bar, [this] {
        if (CWnd *target = commandWindow())
            OnUpdateCmdUI(target, TRUE);
    });
    timer->start();
    m_idleTimer = timer;
    return TRUE;
}

CToolBar::~CToolBar()
{
    // Without a QCoreApplication instance, no Qt object is touched.
    if (QCoreApplication::instance())
        disconnectButtons();
}

void CToolBar::OnDestroy()
{
    disconnectButtons();
    CControlBar::OnDestroy();
}

void CToolBar::disconnectButtons()
{
    if (m_idleTimer)
        m_idleTimer->stop();
    if (QToolBar *bar
        = IsWindow(m_hWnd) ? qobject_cast<QToolBar *>(m_hWnd->widget.data()) : nullptr)
        for (QAction *action : bar->actions())
            action->disconnect(bar);
}

QToolBar *CToolBar::toolBar() const
{
    return qobject_cast<QToolBar *>(GetWidget());
}

CWnd *CToolBar::commandWindow() const
{
    // Commands go to the bar's parent window, found from its handle; without a live window there
    // is no target.
    return IsWindow(m_hWnd) ? CWnd::FromHandle(m_hWnd->parent) : nullptr;
}

void CToolBar::sendCommand(UINT nID)
{
    if (CWnd *target = commandWindow()) {
        target->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0);
        // The command may have changed what is enabled; the bar may be gone with its frame.
        if (IsWindow(m_hWnd))
            OnUpdateCmdUI(target, TRUE);
    }
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    QToolBar *bar = toolBar();
    const TOOLBARDEF *def = AfxFindResource<TOOLBARDEF>(nIDResource);
    if (!bar || !def || def->wWidth == 0 || def->wHeight == 0)
        return FALSE;
    // The strip holds one image per button side by side: with 16-pixel-wide images and five
    // buttons, it must be at least 80 pixels wide.
    const QPixmap images(QStringLiteral(":/res/bitmaps/%1.xpm").arg(nIDResource));
    int nButtons = 0;
    for (int i = 0; i < def->nItems; ++i)
        nButtons += def->pItems[i] != 0 ? 1 : 0;
    if (images.isNull() || images.width() < nButtons * def->wWidth
        || images.height() < def->wHeight)
        return FALSE;

    bar->clear();
    bar->setIconSize(QSize(def->wWidth, def->wHeight));
    int image = 0;
    for (int i = 0; i < def->nItems; ++i) {
        const UINT nID = def->pItems[i];
        if (nID == 0) {
            // Zero data marks a separator, which OnUpdateCmdUI skips and GetItemID reports as no
            // command.
            bar->addSeparator()->setData(0U);
            continue;
        }
        QAction *action = bar->addAction(
            QIcon(images.copy(image * def->wWidth, 0, def->wWidth, def->wHeight)), QString());
        ++image;
        action->setData(nID);
        // The tool tip is the part of the command's string after the line break; without
        // one (or without CBRS_TOOLTIPS) the button has none.
        const std::string prompt = AfxLoadString(nID);
        const auto lineBreak = prompt.find('\n');
        if ((m_dwStyle & CBRS_TOOLTIPS) && lineBreak != std::string::npos)
            action->setToolTip(QString::fromLatin1(prompt.substr(lineBreak + 1).c_str()));
        QObject::connect(action, &QAction::triggered, bar, [this, nID] { sendCommand(nID); });
    }
    if (CWnd *target = commandWindow())
        OnUpdateCmdUI(target, TRUE);
    return TRUE;
}

void CToolBar::OnUpdateCmdUI(CCmdTarget *pTarget, BOOL bDisableIfNoHndler)
{
    QToolBar *bar = toolBar();
    if (!bar || !pTarget)
        return;
    for (QAction *action : bar->actions()) {
        const UINT nID = action->data().toUInt();
        if (nID == 0)
            continue;
        CCmdUI state;
        state.m_nID = nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        action->setEnabled(state.m_bEnabled != FALSE);
        // An action becomes checkable only once its command reports a check, and it then stays
        // checkable, so later updates can clear the check.
        if (state.m_nCheck != 0 || action->isCheckable()) {
            action->setCheckable(true);
            action->setChecked(state.m_nCheck != 0);
        }
    }
}

int CToolBar::GetCount() const
{
    QToolBar *bar = toolBar();
    // Separators are counted too, matching the item indexes used by GetItemID.
    return bar ? int(bar->actions().size()) : 0;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    QAction *action = GetItemAction(nIndex);
    return action ? action->data().toUInt() : 0;
}

QAction *CToolBar::GetItemAction(int nIndex) const
{
    QToolBar *bar = toolBar();
    if (!bar || nIndex < 0 || nIndex >= int(bar->actions().size()))
        return nullptr;
    return bar->actions().at(nIndex);
}
