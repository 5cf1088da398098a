// The windows of the real program as the X server and a window manager show them: the
// "Parameters" dialog's frame under a window manager (openbox, on the display that the test
// command names in VELKONAR_WM_DISPLAY), the keyboard after the dialog hides without one,
// and the File menu's leading separator on the screen.
#include "dialog_on_screen.h"

namespace {

using DialogWindow = DialogOnScreen;

// The picture of the whole screen.
QImage ScreenPicture()
{
    const QString command = QStringLiteral("xwd -silent -root | xwdtopnm 2>/dev/null");
    QProcess process;
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    process.waitForFinished(20000);
    return QImage::fromData(process.readAllStandardOutput(), "PPM");
}

// The window of the program that has the X keyboard focus, as xdotool names it.
QString FocusedWindow()
{
    return Xdo({QStringLiteral("getwindowfocus")}).trimmed();
}

// Without a window manager: Return hides the dialog, and the main window has the keyboard
// again, so that Alt+V opens its View menu with the pointer anywhere on the screen.
TEST_F(DialogWindow, HiddenDialogGivesTheKeyboardBackToTheMainWindow)
{
    StartWithTheDialog();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitFor([&] { return FocusedWindow() == m_dialog; })) << "the dialog has no keys";
    Keys({}, {QStringLiteral("Return")});
    ASSERT_TRUE(WaitFor([&] { return !IsViewable(m_dialog); })) << "Return did not hide it";

    const QRect frame = InnerGeometry(m_frame);
    MovePointer(frame.bottomRight() + QPoint(100, 100));
    EXPECT_TRUE(WaitFor([&] { return FocusedWindow() == m_frame; }))
        << "the keyboard went to window " << FocusedWindow().toStdString();
    Keys({}, {QStringLiteral("alt+v")});
    EXPECT_FALSE(OpenedMenu().isEmpty()) << "Alt+V opened no menu";
    Keys({}, {QStringLiteral("Escape")});
}

// The File menu opens with a separator: its line shows above "Print...", apart from the
// popup's frame.
TEST_F(DialogWindow, FileMenuShowsItsLeadingSeparatorAbovePrint)
{
    StartTheProgram();
    if (HasFatalFailure())
        return;
    MovePointer(InnerGeometry(m_frame).topLeft() + QPoint(14, 9)); // on "File"
    Xdo({QStringLiteral("click"), QStringLiteral("1")});
    const QString popup = OpenedMenu();
    ASSERT_FALSE(popup.isEmpty()) << "the File menu did not open";
    const QImage menu = SettledScreenshot(popup);
    ASSERT_FALSE(menu.isNull());
    menu.save(m_dir.filePath(QStringLiteral("file-menu.png")));

    // The first row of text is "Print...", with the line somewhere above it.
    int textTop = -1;
    for (int y = 0; y < menu.height() && textTop < 0; ++y)
        for (int x = menu.width() / 10; x < menu.width() / 2 && textTop < 0; ++x)
            if (qGray(menu.pixel(x, y)) < 100)
                textTop = y;
    ASSERT_GT(textTop, 0) << "no text in the menu";
    const QRgb background = menu.pixel(menu.width() - 3, textTop + 2);
    int lines = 0;
    for (int y = 1; y < textTop; ++y) {
        const QRgb first = menu.pixel(menu.width() / 4, y);
        bool across = first != background && menu.pixel(menu.width() / 2, y - 1) == background;
        for (int x = menu.width() / 4; x < 3 * menu.width() / 4 && across; ++x)
            across = menu.pixel(x, y) == first;
        lines += across ? 1 : 0;
    }
    EXPECT_EQ(lines, 1) << "no separator line above Print... (textTop " << textTop << ")";
    Keys({}, {QStringLiteral("Escape")});
}

// Under a window manager: runs the program and the X tools on the window manager's display.
class DialogUnderAWindowManager : public DialogOnScreen
{
protected:
    void SetUp() override
    {
        const QByteArray display = qgetenv("VELKONAR_WM_DISPLAY");
        if (display.isEmpty())
            GTEST_SKIP() << "VELKONAR_WM_DISPLAY names no display with a window manager";
        m_plainDisplay = qgetenv("DISPLAY");
        m_bSwitched = true;
        qputenv("DISPLAY", display);
        DialogOnScreen::SetUp();
    }

    void TearDown() override
    {
        DialogOnScreen::TearDown();
        if (m_bSwitched)
            qputenv("DISPLAY", m_plainDisplay);
    }

    // The window manager's frame around a window: the ancestor just below the root window.
    static QString FrameOf(const QString &windowId)
    {
        const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
        const QRegularExpression root(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
        QString id = windowId;
        for (int depth = 0; depth < 8; ++depth) {
            const QString tree = Output(QStringLiteral("xwininfo"),
                {QStringLiteral("-children"), QStringLiteral("-id"), id});
            const QString up = parent.match(tree).captured(1);
            if (up.isEmpty() || up == root.match(tree).captured(1))
                return id;
            id = up;
        }
        return id;
    }

    QByteArray m_plainDisplay;
    bool m_bSwitched = false;
};

// The dialog's outer frame, title bar included, starts at the main window's client corner,
// just under its menu bar, which stays in full view; the window manager is still offered no
// close, minimise or maximise for the dialog.
TEST_F(DialogUnderAWindowManager, FrameStartsUnderTheMainMenuBar)
{
    StartTheProgram();
    if (HasFatalFailure())
        return;
    const QRect main = InnerGeometry(m_frame);
    // The menu bar: the rows of the main window down to the first that the File popup
    // covers (the popup opens right under the bar).
    MovePointer(main.topLeft() + QPoint(14, 9));
    Xdo({QStringLiteral("click"), QStringLiteral("1")});
    const QString popup = OpenedMenu();
    ASSERT_FALSE(popup.isEmpty()) << "the File menu did not open";
    const int clientTop = InnerGeometry(popup).top();
    Keys({}, {QStringLiteral("Escape")});
    ASSERT_TRUE(WaitFor([&] { return !IsViewable(popup); }));
    ASSERT_GT(clientTop, main.top());
    const QImage menuBarBefore
        = ScreenPicture().copy(main.left(), main.top(), main.width(), clientTop - main.top());

    Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_frame});
    ShowTheDialogFromTheViewMenu();
    if (HasFatalFailure())
        return;
    const QString frame = FrameOf(m_dialog);
    ASSERT_NE(frame, m_dialog) << "the window manager put no frame round the dialog";
    QRect outer;
    EXPECT_TRUE(WaitFor([&] {
        outer = InnerGeometry(frame);
        return outer.topLeft() == QPoint(main.left(), clientTop);
    })) << "the frame starts at "
        << outer.left() << "," << outer.top() << ", not at " << main.left() << "," << clientTop;
    EXPECT_GT(InnerGeometry(m_dialog).top(), outer.top()) << "no title bar";
    const QImage menuBarAfter
        = ScreenPicture().copy(main.left(), main.top(), main.width(), clientTop - main.top());
    EXPECT_TRUE(menuBarAfter == menuBarBefore) << "the dialog covers part of the menu bar";

    // Motif hints: flags, functions, ...; the functions the window manager may offer.
    const QString hints = Output(QStringLiteral("xprop"),
        {QStringLiteral("-id"), m_dialog, QStringLiteral("_MOTIF_WM_HINTS")});
    const QStringList fields = hints.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    ASSERT_GE(fields.size(), 2) << hints.toStdString();
    bool ok = false;
    const uint flags = fields[0].trimmed().toUInt(&ok, 16);
    const uint functions = fields[1].trimmed().toUInt(&ok, 16);
    constexpr uint kFunctionsGiven = 0x1;
    constexpr uint kAllFunctions = 0x1;
    constexpr uint kMinimize = 0x8;
    constexpr uint kMaximize = 0x10;
    constexpr uint kClose = 0x20;
    EXPECT_TRUE(flags & kFunctionsGiven) << hints.toStdString();
    EXPECT_EQ(functions & (kAllFunctions | kMinimize | kMaximize | kClose), 0u)
        << hints.toStdString();
}

} // namespace
