/*
 * Tests for menus built from resources, run on the ShellTest fixture whose start() must succeed
 * before any menu exists. A popup takes the enabled and checked state of its items from the
 * command route only when it emits aboutToShow, which openPopup does. Triggered items reach their
 * handlers, which record an entry in g_handled in call order. Dialog menu bars are copies whose
 * commands go to the dialog first and then to its owner, and whose items nothing updates.
 */
#include "shell_fixture.h"

#include "platform/dialog.h"
#include "platform/dlgtemplate.h"
#include "platform/menu.h"
#include "platform/recentfilelist.h"
#include "platform/resources.h"

#include <QAction>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

using Menu = ShellTest;

// The index counts the bar's direct child menus, File at 0 and View at 1 in these tests; an index
// past the last one gives null.
QMenu *popup(QMenuBar *bar, int index)
{
    const QList<QMenu *> menus = bar->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    return index < menus.size() ? menus[index] : nullptr;
}

// Opens the popup as the user does, so that it updates its items first.
QMenu *openPopup(QMenuBar *bar, int index)
{
    QMenu *menu = popup(bar, index);
    if (menu)
        emit menu->aboutToShow();
    return menu;
}

// The text must match exactly, with the ampersand mnemonic and any tab-separated key label; null
// when no item matches.
QAction *item(QMenu *menu, const char *text)
{
    for (QAction *action : menu->actions())
        if (action->text() == QLatin1String(text))
            return action;
    return nullptr;
}

QMenuBar *frameMenuBar(CTestFrame *frame)
{
    return qobject_cast<QMainWindow *>(frame->GetWidget())->menuBar();
}

TEST_F(Menu, ItemsShowTheirRouteStateWhenThePopupOpens)
{
    ASSERT_TRUE(start());
    QMenu *view = openPopup(frameMenuBar(frame()), 1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title(), QStringLiteral("&View"));
    QAction *frameItem = item(view, "&Frame Item");
    ASSERT_NE(frameItem, nullptr);
    EXPECT_TRUE(frameItem->isEnabled());
    EXPECT_TRUE(frameItem->isChecked());
    EXPECT_FALSE(item(view, "&Nobody")->isEnabled());
    EXPECT_TRUE(item(view, "&Application")->isEnabled());

    // The new check state reaches the existing action only when the popup opens again, so the
    // popup is reopened before the check.
    frame()->m_bChecked = false;
    openPopup(frameMenuBar(frame()), 1);
    EXPECT_FALSE(frameItem->isChecked());

    frameItem->trigger();
    item(view, "&Application")->trigger();
    // Each handler records its owner and command id, so this also shows which handler each item
    // reached and in what order.
    const std::vector<std::string> expected = {"frame:33003", "app:33004"};
    EXPECT_EQ(g_handled, expected);
}

// The File menu opens with a separator, which Qt would otherwise leave out or draw on the
// popup's frame: its line shows, with the menu's background between it and the frame.
TEST_F(Menu, ALeadingSeparatorIsShown)
{
    ASSERT_TRUE(start());
    QMenu *file = popup(frameMenuBar(frame()), 0);
    ASSERT_NE(file, nullptr);
    ASSERT_FALSE(file->actions().isEmpty());
    QAction *first = file->actions().first();
    ASSERT_TRUE(first->isSeparator());
    // The popup is shown first so that it lays out its items before their geometry is read.
    file->popup(QPoint(0, 0));
    const QRect separator = file->actionGeometry(first);
    const QRect next = file->actionGeometry(file->actions()[1]);
    EXPECT_GT(separator.height(), 0);
    EXPECT_LT(separator.bottom(), next.top());

    const QImage image = file->grab().toImage();
    const int x = separator.center().x();
    // The background is sampled two pixels inside the next item's right edge, on its centre row.
    const QRgb background = image.pixel(next.right() - 2, next.center().y());
    int lines = 0;
    // Counts the places down the separator's column where a non-background pixel has background
    // directly above it. Starting at y = 1 keeps y - 1 inside the image. For background on rows 0
    // to 2, a line on row 3 and background on row 4, only y = 3 counts, giving 1.
    for (int y = 1; y <= separator.bottom(); ++y)
        lines += image.pixel(x, y) != background && image.pixel(x, y - 1) == background ? 1 : 0;
    EXPECT_EQ(lines, 1) << "no line of its own above the first command";
    file->hide();
}

TEST_F(Menu, RecentFileItemStaysGrayedUntilTheListHasFiles)
{
    ASSERT_TRUE(start());
    QMenu *file = openPopup(frameMenuBar(frame()), 0);
    QAction *placeholder = item(file, "Recent File");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_FALSE(placeholder->isEnabled());
    EXPECT_EQ(item(file, "&Document\tCtrl+D")->isEnabled(), true) << "key label after the tab";

    const QString first = tempFile("first.txt", "1");
    const QString second = tempFile("second.txt", "2");
    // The newest entry is numbered first: second.txt, added last, becomes &1 and first.txt becomes
    // &2.
    m_app->AddToRecentFileList(first.toUtf8().constData());
    m_app->AddToRecentFileList(second.toUtf8().constData());
    openPopup(frameMenuBar(frame()), 0);
    EXPECT_FALSE(placeholder->isVisible());
    const std::string firstEntry = "&2 " + first.toStdString();
    QAction *entry = item(file, firstEntry.c_str());
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_NE(item(file, ("&1 " + second.toStdString()).c_str()), nullptr);

    // Opening from the list makes first.txt the document and moves it to the head of the list.
    entry->trigger();
    EXPECT_EQ(doc()->GetTitle(), "first.txt");
    EXPECT_EQ((*m_app->GetRecentFileList())[0], first.toStdString()) << "opened file moves up";
}

// The dialog handles ID_NOBODY itself, so that command stops at the dialog and never reaches the
// owner.
class CMenuDialog : public CWnd
{
public:
    void OnOwn() { g_handled.push_back("dialog:33006"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMenuDialog, CWnd)
ON_COMMAND(ID_NOBODY, OnOwn)
END_MESSAGE_MAP()

TEST_F(Menu, DialogCopyGoesToTheDialogThenItsOwnerAndIsNeverUpdated)
{
    ASSERT_TRUE(start());
    m_app->AddToRecentFileList(tempFile("any.txt", "").toUtf8().constData());
    CMenuDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, "Dialog", WS_POPUP, CRect(0, 0, 200, 100), frame(), 0));
    // The bar is owned here; an id with no menu resource gives null, as the last check shows.
    std::unique_ptr<QMenuBar> bar(AfxCreateDialogMenuBar(IDR_TESTFRAME, &dialog));
    ASSERT_NE(bar, nullptr);

    QMenu *view = openPopup(bar.get(), 1);
    // The copy stays unchecked even after aboutToShow, although the frame's own item showed as
    // checked in the first test.
    EXPECT_FALSE(item(view, "&Frame Item")->isChecked());
    QMenu *file = openPopup(bar.get(), 0);
    QAction *placeholder = item(file, "Recent File");
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_FALSE(placeholder->isEnabled());

    item(view, "&Nobody")->trigger(); // the dialog's own handler
    item(view, "&Frame Item")->trigger(); // passed to the owner: the frame
    item(file, "&Document\tCtrl+D")->trigger(); // the owner's route reaches its document
    const std::vector<std::string> expected = {"dialog:33006", "frame:33003", "doc:33002"};
    EXPECT_EQ(g_handled, expected);
    EXPECT_EQ(AfxCreateDialogMenuBar(999, &dialog), nullptr);
}

TEST_F(Menu, DialogWhoseTemplateNamesAMenuCarriesItsCopy)
{
    static const DLGITEMTEMPLATE items[]
        = {{"button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 10, 50, 14, 0}};
    static const DLGTEMPLATE withMenu = {"Parameters", WS_POPUP | WS_CAPTION, 0, 0, 120, 60,
        "MS Sans Serif", 8, IDR_TESTFRAME, items, 1};
    // The template is registered under 912 before start(), and it names IDR_TESTFRAME as its menu.
    AfxRegisterResource<DLGTEMPLATE>(912, &withMenu);
    ASSERT_TRUE(start());
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(912)); // owned by the main window
    // The dialog's menu bar sits in its layout's menu-bar slot.
    QMenuBar *bar = qobject_cast<QMenuBar *>(dialog.GetWidget()->layout()->menuBar());
    ASSERT_NE(bar, nullptr);
    QMenu *view = openPopup(bar, 1);
    QAction *frameItem = item(view, "&Frame Item");
    EXPECT_FALSE(frameItem->isChecked()) << "nothing updates the dialog's copy";
    frameItem->trigger();
    EXPECT_EQ(g_handled, std::vector<std::string> {"frame:33003"});
}

} // namespace
