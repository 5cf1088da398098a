#include "platform/menu.h"

#include "platform/commandids.h"
#include "platform/dialog.h"
#include "platform/recentfilelist.h"
#include "platform/resources.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <vector>

namespace {

// Marks the actions that stand for entries of the recent-file list (rebuilt at each show).
const char *const recentEntryProperty = "recentFileEntry";

void sendCommand(HWND hWnd, UINT nID)
{
    ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0);
}

// Qt's style gives a plain separator two pixels and draws its line across their middle; as
// the first item of a popup, that line lies on the popup's frame, which is painted over it,
// and the popup looks as if it opened with its first command. A separator half a text line
// tall, as the framework's menus draw it, keeps its line clear of the frame.
class MenuSeparatorStyle : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
        const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (type == CT_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator
            && item->text.isEmpty())
            result.setHeight(std::max(result.height(), item->fontMetrics.height() / 2));
        return result;
    }
};

// One style for every menu of the application, which owns it.
QStyle *menuSeparatorStyle()
{
    static QPointer<MenuSeparatorStyle> style;
    if (!style) {
        style = new MenuSeparatorStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// A dialog's menu: the dialog's own route first, then its owner's.
void sendDialogCommand(HWND hDialog, UINT nID)
{
    CWnd *dialog = CWnd::FromHandlePermanent(hDialog);
    if (dialog && dialog->OnCmdMsg(nID, CN_COMMAND, nullptr))
        return;
    if (CWnd *owner = dialog ? dialog->GetOwner() : nullptr)
        sendCommand(owner->GetSafeHwnd(), nID);
}

QAction *addItem(QMenu *menu, const MENUITEMDEF &item)
{
    if ((item.nFlags & MF_SEPARATOR) || !item.lpszText)
        return menu->addSeparator();
    QAction *action = menu->addAction(QString::fromLatin1(item.lpszText));
    action->setData(item.nID);
    action->setEnabled(!(item.nFlags & MF_GRAYED));
    return action;
}

// Shows the recent-file list in place of the recent-file item, or the item itself (grayed
// by the update that follows) while the list is empty.
void refreshRecentFiles(QMenu *menu, HWND hCmdWnd)
{
    QAction *placeholder = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->property(recentEntryProperty).toBool())
            delete action;
        else if (!action->isSeparator() && action->data().toUInt() == ID_FILE_MRU_FILE1)
            placeholder = action;
    }
    if (!placeholder)
        return;
    const CWinApp *app = AfxGetApp();
    const CRecentFileList *list = app ? app->GetRecentFileList() : nullptr;
    const int count = list ? list->GetCount() : 0;
    placeholder->setVisible(count == 0);
    for (int i = 0; i < count; ++i) {
        const UINT nID = list->GetFirstCommand() + UINT(i);
        auto *entry = new QAction(QString::fromStdString(list->GetDisplayName(i)), menu);
        entry->setData(nID);
        entry->setProperty(recentEntryProperty, true);
        QObject::connect(
            entry, &QAction::triggered, menu, [hCmdWnd, nID] { sendCommand(hCmdWnd, nID); });
        menu->insertAction(placeholder, entry);
    }
}

// Asks the command window's route for each item's state, as before a popup is shown.
void updateItems(QMenu *menu, HWND hCmdWnd)
{
    CWnd *target = CWnd::FromHandlePermanent(hCmdWnd);
    if (!target)
        return;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        CCmdUI state;
        state.m_nID = action->data().toUInt();
        state.DoUpdate(target, TRUE);
        action->setEnabled(state.m_bEnabled != FALSE);
        if (state.m_nCheck != 0)
            action->setCheckable(true);
        action->setChecked(state.m_nCheck != 0);
    }
}

template<class OnCommand>
QMenuBar *buildMenuBar(
    const MENUDEF &def, OnCommand onCommand, std::vector<QMenu *> *menus = nullptr)
{
    auto *bar = new QMenuBar;
    for (int p = 0; p < def.nPopups; ++p) {
        const MENUPOPUPDEF &popup = def.pPopups[p];
        QMenu *menu = bar->addMenu(QString::fromLatin1(popup.lpszText));
        // Qt hides a separator that opens a menu (or follows another); the menu shows every
        // separator its definition has.
        menu->setSeparatorsCollapsible(false);
        menu->setStyle(menuSeparatorStyle());
        if (menus)
            menus->push_back(menu);
        for (int i = 0; i < popup.nItems; ++i) {
            QAction *action = addItem(menu, popup.pItems[i]);
            if (action->isSeparator())
                continue;
            const UINT nID = popup.pItems[i].nID;
            QObject::connect(
                action, &QAction::triggered, menu, [onCommand, nID] { onCommand(nID); });
        }
    }
    return bar;
}

// A dialog whose template names a menu gets its own copy of the menu bar above its controls.
void attachDialogMenu(CDialog *pDialog, UINT nIDMenu)
{
    QWidget *widget = pDialog ? pDialog->GetWidget() : nullptr;
    QLayout *layout = widget ? widget->layout() : nullptr;
    if (!layout)
        return;
    if (QMenuBar *bar = AfxCreateDialogMenuBar(nIDMenu, pDialog))
        layout->setMenuBar(bar);
}

// Installed before the program's entry runs, so every dialog finds it.
const bool dialogMenuHookInstalled = (AfxSetDialogMenuHook(&attachDialogMenu), true);

} // namespace

QMenuBar *AfxCreateMenuBar(UINT nIDResource, CWnd *pCmdWnd)
{
    const MENUDEF *def = AfxFindResource<MENUDEF>(nIDResource);
    if (!def || !pCmdWnd)
        return nullptr;
    const HWND hCmdWnd = pCmdWnd->GetSafeHwnd();
    std::vector<QMenu *> menus;
    QMenuBar *bar = buildMenuBar(
        *def, [hCmdWnd](UINT nID) { sendCommand(hCmdWnd, nID); }, &menus);
    for (QMenu *menu : menus) {
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, hCmdWnd] {
            refreshRecentFiles(menu, hCmdWnd);
            updateItems(menu, hCmdWnd);
        });
    }
    return bar;
}

QMenuBar *AfxCreateDialogMenuBar(UINT nIDResource, CWnd *pDialog)
{
    const MENUDEF *def = AfxFindResource<MENUDEF>(nIDResource);
    if (!def || !pDialog)
        return nullptr;
    const HWND hDialog = pDialog->GetSafeHwnd();
    return buildMenuBar(*def, [hDialog](UINT nID) { sendDialogCommand(hDialog, nID); });
}
