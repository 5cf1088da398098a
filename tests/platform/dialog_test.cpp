/*
 * Tests CDialog built from DLGTEMPLATE resources registered once for the suite: a parameters
 * dialog of edits, buttons, a group box, labels, a picture and a control of the TestGrid window
 * class; a one-item dialog with menu id 128; a dialog naming a class that was never registered;
 * and a modal About box. Each test runs with a COwner as the main window, created in SetUp and
 * destroyed in TearDown, so ownership and commands passed on to it can be observed. The tests
 * check creation and geometry in dialog units, tab order, notifications held back during
 * UpdateData, Enter and Esc for modeless and modal dialogs, command routing, and creation failing
 * for templates that cannot be built.
 */
#include "platform/ddx.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/wndclass.h"
#include "support/msgbox_answer.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

constexpr UINT kTemplate = 9130;
constexpr UINT kModalTemplate = 9100;
constexpr UINT kMenuTemplate = 9131;
constexpr UINT kBrokenTemplate = 9132;
// Command id that only the owner handles.
constexpr UINT kMenuCommand = 32771;

constexpr DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// Positions and sizes are dialog units, which MapDialogRect turns into pixels.
const DLGITEMTEMPLATE kItems[] = {
    {"edit", nullptr, 1000, kEdit, 19, 38, 57, 15, 0},
    {"button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 379, 7, 50, 14, 0},
    {"edit", nullptr, 1001, kEdit, 104, 38, 57, 15, 0},
    {"button", "Freeze Time Scale", IDC_STATIC, WS_VISIBLE | BS_GROUPBOX, 351, 27, 98, 35, 0},
    {"button", nullptr, 1012, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 361, 43, 16, 8, 0},
    {"edit", nullptr, 1018, kEdit | WS_DISABLED, 379, 39, 57, 15, 0},
    {"button", "Copy Current Line", 1010, WS_VISIBLE | WS_TABSTOP, 103, 123, 57, 14, 0},
    {"static", "Fish & Chips", IDC_STATIC, WS_VISIBLE | SS_LEFT, 48, 186, 311, 27, 0},
    {"static", nullptr, IDC_STATIC, WS_VISIBLE | SS_BITMAP, 21, 20, 24, 4, 900},
    {"TestGrid", "Grid", 1003, WS_VISIBLE, 27, 218, 420, 89, 0},
    {"static", "Initial Concentration", IDC_STATIC, WS_VISIBLE | SS_LEFT, 19, 94, 40, 8, 0},
};
// The style has no WS_SYSMENU; the first test checks that the window gets no close button.
const DLGTEMPLATE kDialog = {"Parameters", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 468, 314,
    "MS Sans Serif", 8, 0, kItems, std::size(kItems)};
// Reuses kItems with a count of 1, so only the first edit is built; 128 is the menu id handed to
// the hook.
const DLGTEMPLATE kMenuDialog
    = {"Menu", WS_POPUP | WS_CAPTION, 0, 0, 100, 50, "MS Sans Serif", 8, 128, kItems, 1};
// The second item names a class never registered, which must fail the whole creation.
const DLGITEMTEMPLATE kBrokenItems[] = {
    {"edit", nullptr, 1000, kEdit, 0, 0, 10, 10, 0},
    {"NoSuchClass", nullptr, 1003, WS_VISIBLE, 0, 0, 10, 10, 0},
};
const DLGTEMPLATE kBrokenDialog = {
    "Broken", WS_POPUP, 0, 0, 50, 50, "MS Sans Serif", 8, 0, kBrokenItems, std::size(kBrokenItems)};
const DLGITEMTEMPLATE kModalItems[] = {
    {"static", "Velkonar Version 1.0", IDC_STATIC, WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 40, 10, 119,
        8, 0},
    {"button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 178, 7, 50, 14, 0},
};
const DLGTEMPLATE kModalDialog = {"About", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0,
    235, 55, "MS Sans Serif", 8, 0, kModalItems, std::size(kModalItems)};

// Counts WM_NCCREATE messages reaching TestGrid windows.
int g_gridFirstMessages = 0;
// Window procedure of the TestGrid class: counts, then hands every message to DefWindowProc.
LRESULT gridProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_NCCREATE)
        ++g_gridFirstMessages;
    return DefWindowProc(h, m, w, l);
}

// Main window for the tests; records which of its two commands reached it.
class COwner : public CWnd
{
public:
    int menuCommands = 0;
    int controlCommands = 0;
    void OnMenuCommand() { ++menuCommands; }
    void OnControlCommand() { ++controlCommands; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(COwner, CWnd)
ON_COMMAND(kMenuCommand, OnMenuCommand)
ON_COMMAND(1010, OnControlCommand)
END_MESSAGE_MAP()

class CTestDialog : public CDialog
{
public:
    double m_first = 1.0;
    double m_second = 0.05;
    int m_check = 0;
    int changes = 0;
    int checkClicks = 0;
    // Whether the box was already checked when OnClickCheck ran, showing the notice comes after
    // the state changes.
    bool checkedWhenTold = false;

    CTestDialog()
        : CDialog(kTemplate)
    { }
    QLineEdit *edit(int id) const { return qobject_cast<QLineEdit *>(widget(id)); }
    QWidget *widget(int id) const { return GetDlgItem(id)->GetWidget(); }

protected:
    void DoDataExchange(CDataExchange *pDX) override
    {
        // The base exchange runs first; the fields follow in the order they are read.
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, 1000, m_first);
        DDX_Text(pDX, 1001, m_second);
        DDX_Check(pDX, 1012, m_check);
    }
    void OnChangeFirst() { ++changes; }
    void OnClickCheck()
    {
        ++checkClicks;
        checkedWhenTold = qobject_cast<QCheckBox *>(widget(1012))->isChecked();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
ON_EN_CHANGE(1000, OnChangeFirst)
ON_BN_CLICKED(1012, OnClickCheck)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test
{
protected:
    // Templates and the TestGrid class are registered once for the suite, ahead of any Create.
    static void SetUpTestSuite()
    {
        AfxRegisterResource<DLGTEMPLATE>(kTemplate, &kDialog);
        AfxRegisterResource<DLGTEMPLATE>(kMenuTemplate, &kMenuDialog);
        AfxRegisterResource<DLGTEMPLATE>(kBrokenTemplate, &kBrokenDialog);
        AfxRegisterResource<DLGTEMPLATE>(kModalTemplate, &kModalDialog);
        WNDCLASS wc;
        wc.lpfnWndProc = &gridProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = "TestGrid";
        AfxRegisterClass(&wc);
    }
    void SetUp() override
    {
        ASSERT_TRUE(
            owner.Create(nullptr, "Main", WS_OVERLAPPED, CRect(100, 50, 700, 450), nullptr, 0));
        // Dialogs created during the test take this window as owner.
        AfxSetMainWnd(&owner);
    }
    void TearDown() override
    {
        AfxSetMainWnd(nullptr);
        owner.DestroyWindow();
    }

    COwner owner;
};

TEST_F(DialogTest, CreateBuildsEveryControlHiddenAndOwnedByTheMainWindow)
{
    CTestDialog dlg;
    // Reset so only this Create's messages are counted.
    g_gridFirstMessages = 0;
    ASSERT_TRUE(dlg.Create(kTemplate));
    // Create leaves the dialog hidden until ShowWindow.
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetOwner(), &owner);
    QWidget *top = dlg.GetWidget();
    EXPECT_EQ(top->windowTitle(), QStringLiteral("Parameters"));
    EXPECT_FALSE(top->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(top->pos(), owner.GetWidget()->pos()); // template position 0, 0

    RECT client;
    dlg.GetClientRect(&client);
    CRect expected(0, 0, 468, 314);
    // The template's 468 x 314 dialog units, converted with the dialog's font, must equal the
    // client area.
    dlg.MapDialogRect(&expected);
    EXPECT_EQ(client, expected);
    // 4 x 8 dialog units are one average character cell, taller in pixels than wide.
    CRect unit(0, 0, 4, 8);
    dlg.MapDialogRect(&unit);
    EXPECT_GT(unit.right, 0);
    EXPECT_GT(unit.bottom, unit.right);

    CRect editRect(19, 38, 19 + 57, 38 + 15);
    dlg.MapDialogRect(&editRect);
    EXPECT_EQ(dlg.widget(1000)->geometry(),
        QRect(editRect.left, editRect.top, editRect.Width(), editRect.Height()));
    EXPECT_TRUE(qobject_cast<QPushButton *>(dlg.widget(IDOK)));
    EXPECT_TRUE(qobject_cast<QCheckBox *>(dlg.widget(1012)));
    EXPECT_FALSE(dlg.widget(1018)->isEnabled());
    // One WM_NCCREATE shows the grid was created once, through its registered procedure.
    EXPECT_EQ(g_gridFirstMessages, 1);
    EXPECT_EQ(dlg.GetDlgItem(1003)->GetWindowTextString(), "Grid");

    auto labels = top->findChildren<QLabel *>();
    // The three statics become QLabels: two texts and the picture; the group box is not a label.
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Fish & Chips"));
    EXPECT_TRUE(labels[0]->wordWrap()) << "a text of several lines wraps at its width";
    EXPECT_EQ(labels[1]->size(), QSize(3, 2)); // a picture at its bitmap's own size
    EXPECT_FALSE(labels[1]->pixmap().isNull());
    // A one-line text too wide for its label in our fonts shows whole on its one line.
    EXPECT_FALSE(labels[2]->wordWrap());
    EXPECT_GE(labels[2]->width(), labels[2]->fontMetrics().horizontalAdvance(labels[2]->text()));
    // Group boxes lie beneath the controls they frame.
    auto *group = top->findChild<QGroupBox *>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->parentWidget()->children().indexOf(group), 0);

    // OnInitDialog ran the exchange into the fields.
    EXPECT_EQ(dlg.edit(1000)->text(), QStringLiteral("1"));
    EXPECT_EQ(dlg.edit(1001)->text(), QStringLiteral("0.05"));
    // Filling the fields at initialisation sent no change notifications.
    EXPECT_EQ(dlg.changes, 0);
}

TEST_F(DialogTest, TabOrderIsTemplateOrderOfTabStops)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate));
    std::vector<int> order;
    QWidget *w = dlg.widget(1000);
    // Walks Qt's focus chain once round from the first edit, mapping each tab-focusable widget
    // back to its control by searching the dialog's child windows.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            if (CWnd *ctrl = CWnd::FromHandle([&] {
                    for (HWND child : dlg.m_hWnd->children)
                        if (child->widget == w)
                            return child;
                    return HWND(nullptr);
                }()))
                order.push_back(ctrl->GetDlgCtrlID());
        w = w->nextInFocusChain();
    } while (w != dlg.widget(1000));
    // Template order of the tab stops: the disabled 1018 keeps its place, while statics, group box
    // and grid have none.
    EXPECT_EQ(order, (std::vector<int> {1000, IDOK, 1001, 1012, 1018, 1010}));
    // The grid's template style has no WS_TABSTOP, so it gets no tab focus.
    EXPECT_FALSE(dlg.widget(1003)->focusPolicy() & Qt::TabFocus);
}

TEST_F(DialogTest, ControlsNotifyTheDialogButNotDuringAnExchange)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate));
    // Each typed character changes the text once, so two notifications.
    QTest::keyClicks(dlg.edit(1000), QStringLiteral("25"));
    EXPECT_EQ(dlg.changes, 2);

    dlg.m_first = 3.5;
    // Setting the text through the exchange sends no change notice to OnChangeFirst.
    EXPECT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(dlg.edit(1000)->text(), QStringLiteral("3.5"));
    EXPECT_EQ(dlg.changes, 2);

    // A click at (2, 2) lands on the box itself.
    QTest::mouseClick(dlg.widget(1012), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(dlg.checkClicks, 1);
    EXPECT_TRUE(dlg.checkedWhenTold);
    dlg.m_check = 0;
    // Unchecking through the exchange sends no click notice.
    EXPECT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_FALSE(qobject_cast<QCheckBox *>(dlg.widget(1012))->isChecked());
    EXPECT_EQ(dlg.checkClicks, 1);
}

TEST_F(DialogTest, EnterTakesTheFieldsAndHidesEscOnlyHides)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate));
    dlg.ShowWindow(SW_SHOW);
    dlg.edit(1001)->setText(QStringLiteral("0.25"));
    // Enter acts as OK: the fields are read and the dialog is hidden.
    QTest::keyClick(dlg.edit(1001), Qt::Key_Return);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(IsWindow(dlg.m_hWnd)); // a modeless dialog keeps its window
    EXPECT_EQ(dlg.m_second, 0.25);

    dlg.ShowWindow(SW_SHOW);
    dlg.edit(1001)->setText(QStringLiteral("7"));
    // Esc hides too but reads nothing, so m_second keeps 0.25 instead of 7.
    QTest::keyClick(dlg.edit(1001), Qt::Key_Escape);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_second, 0.25);
}

TEST_F(DialogTest, OkWithAFieldThatIsNotANumberKeepsTheDialogOpen)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate));
    dlg.ShowWindow(SW_SHOW);
    dlg.edit(1001)->setText(QStringLiteral("abc"));
    ScopedMessageBoxAnswer answer;
    // Enter from field 1000 still reads every field, and 1001's "abc" fails.
    QTest::keyClick(dlg.edit(1000), Qt::Key_Return);
    EXPECT_EQ(answer.texts(), std::vector<std::string> {"Please enter a number."});
    EXPECT_TRUE(dlg.IsWindowVisible());
}

TEST_F(DialogTest, EnterOnAFocusedPushButtonSendsThatButtonsCommand)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate));
    dlg.ShowWindow(SW_SHOW);
    // Enter on a focused push button sends that button's command instead of the default OK.
    dlg.GetDlgItem(1010)->SetFocus();
    QTest::keyClick(dlg.widget(1010), Qt::Key_Return);
    EXPECT_TRUE(dlg.IsWindowVisible());
    // The dialog has no handler for the button; a control's command stays with the dialog.
    EXPECT_EQ(owner.controlCommands, 0);
}

TEST_F(DialogTest, UnhandledMenuCommandGoesToTheOwner)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate));
    // The dialog has no handler for kMenuCommand, so WM_COMMAND passes on to the owner.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kMenuCommand, 0), 0);
    EXPECT_EQ(owner.menuCommands, 1);
    // Probing reports the command handled, the owner's handler counting for the dialog.
    EXPECT_TRUE(dlg.OnCmdMsg(kMenuCommand, CN_PROBE_COMMAND, nullptr));
}

UINT g_menuHookId = 0;
void recordMenuHook(CDialog *, UINT nIDMenu)
{
    // Records the menu id the dialog hands to the hook.
    g_menuHookId = nIDMenu;
}

TEST_F(DialogTest, TemplateMenuGoesThroughTheHookAndMissingPartsFailCreation)
{
    // The previous hook is put back afterwards, so later dialogs do not reach this one.
    AfxDialogMenuHook previous = AfxSetDialogMenuHook(&recordMenuHook);
    CDialog withMenu;
    EXPECT_TRUE(withMenu.Create(kMenuTemplate));
    EXPECT_EQ(g_menuHookId, 128u);
    AfxSetDialogMenuHook(previous);

    CDialog missing;
    // No template is registered under 4242.
    EXPECT_FALSE(missing.Create(4242));
    EXPECT_EQ(missing.m_hWnd, nullptr);
    CDialog broken;
    EXPECT_FALSE(broken.Create(kBrokenTemplate));
    EXPECT_EQ(broken.m_hWnd, nullptr);
}

// Closes the modal box the way a user would, once it runs; ends it by force if it never shows.
int runModal(CDialog &dlg, std::function<void(QWidget *)> close)
{
    // The zero-delay timer fires once DoModal's event loop runs, when the box is the active modal
    // widget.
    QTimer::singleShot(0, [close] {
        if (QWidget *box = QApplication::activeModalWidget())
            close(box);
    });
    QTimer giveUp; // goes with this call, so it never reaches a dialog that is gone
    giveUp.setSingleShot(true);
    // -2 is a result no case expects, so a forced end fails the comparison.
    QObject::connect(&giveUp, &QTimer::timeout, [&dlg] { dlg.EndDialog(-2); });
    giveUp.start(5000);
    return dlg.DoModal();
}

TEST_F(DialogTest, ModalDialogEndsWithOkEscOrTheCloseBox)
{
    struct
    {
        const char *how;
        std::function<void(QWidget *)> close;
        int result;
    } const cases[] = {
        {"Enter", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }, IDOK},
        {"Esc", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }, IDCANCEL},
        {"close box", [](QWidget *w) { w->close(); }, IDCANCEL},
        {"OK button",
            [](QWidget *w) { QTest::mouseClick(w->findChild<QPushButton *>(), Qt::LeftButton); },
            IDOK},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        CDialog about(kModalTemplate);
        // Esc and the close box give IDCANCEL; Enter and the OK button give IDOK.
        EXPECT_EQ(runModal(about, c.close), c.result);
        // Unlike a modeless dialog hidden by OK, the modal one has no window left once DoModal
        // returns.
        EXPECT_EQ(about.m_hWnd, nullptr);
    }
}

} // namespace
