// The built program started as a user starts it, on the X display of the test run (the test
// script starts Xvfb): what shows on the screen, and how it ends.
#include "support/print_readback.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs a helper command to its end and returns its standard output.
QString Output(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(10000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Whether the X window is mapped and shows.
bool IsViewable(const QString &windowId)
{
    return Output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId})
        .contains(QLatin1String("IsViewable"));
}

class RealProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("DISPLAY").isEmpty())
            GTEST_SKIP() << "no X display to start the program on";
        ASSERT_TRUE(m_dir.isValid());
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
    }

    // The program on the display, with its profile in this test's own folder; extraEnv adds
    // to or replaces the test's environment.
    void Start(const QStringList &args = {}, const QProcessEnvironment &extraEnv = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigDir());
        env.insert(extraEnv);
        m_program.setProcessEnvironment(env);
        m_program.start(QStringLiteral(VELKONAR_BINARY), args);
        ASSERT_TRUE(m_program.waitForStarted(5000));
    }

    QString ConfigDir() const { return m_dir.filePath(QStringLiteral("config")); }

    // The X window of this title, once it is mapped and viewable; empty after 15 s.
    QString WaitForWindow(const QString &title)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000) {
            const QString id = ViewableWindow(title);
            if (!id.isEmpty())
                return id;
            QThread::msleep(100);
        }
        return {};
    }

    // A window with exactly this title that is mapped and viewable. Qt also keeps a hidden
    // window named after the application, so the search takes visible windows only.
    QString ViewableWindow(const QString &title) const
    {
        int exitCode = 0;
        const QString ids = Output(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')},
            &exitCode);
        return exitCode != 0 ? QString() : ids.section(QLatin1Char('\n'), 0, 0).trimmed();
    }

    // A picture of one window, read back through a portable pixmap.
    QImage Screenshot(const QString &windowId) const
    {
        const QString ppm = m_dir.filePath(QStringLiteral("shot.ppm"));
        const QString command
            = QStringLiteral("xwd -silent -id %1 | xwdtopnm > '%2' 2>/dev/null").arg(windowId, ppm);
        Output(QStringLiteral("sh"), {QStringLiteral("-c"), command});
        return QImage(ppm);
    }

    bool EndsWithin(int ms) { return m_program.waitForFinished(ms); }

    // Waits up to timeoutMs for the condition.
    static bool WaitFor(const std::function<bool()> &condition, int timeoutMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (condition())
                return true;
            QThread::msleep(100);
        }
        return condition();
    }

    // Presses the key on the window until the window closes: a window that has just been
    // mapped may not take keys yet (the sanitizer build is slow to set up its dialogs).
    static bool PressUntilClosed(const QString &windowId, const QString &key)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            Key(windowId, key);
            if (WaitFor([&] { return !IsViewable(windowId); }, 5000))
                return true;
        }
        return false;
    }

    // Whether the program ended on its own, with this status.
    ::testing::AssertionResult EndedWithStatus(int status)
    {
        if (m_program.state() != QProcess::NotRunning)
            return ::testing::AssertionFailure() << "the program is still running";
        if (m_program.exitStatus() != QProcess::NormalExit)
            return ::testing::AssertionFailure() << "the program crashed";
        if (m_program.exitCode() != status)
            return ::testing::AssertionFailure() << "it ended with status " << m_program.exitCode();
        return ::testing::AssertionSuccess();
    }

    // Answers the message box of the program with Return; false when none shows.
    bool AnswerMessageBox()
    {
        const QString box = WaitForWindow(QStringLiteral("Velkonar"));
        return !box.isEmpty() && PressUntilClosed(box, QStringLiteral("Return"));
    }

    static void Key(const QString &windowId, const QString &key)
    {
        Output(QStringLiteral("xdotool"),
            {QStringLiteral("key"), QStringLiteral("--window"), windowId, key});
    }

    // Starts the program on the data file and gives its frame the keyboard; the frame's
    // window, or empty when it does not show.
    QString StartOnTheFrame(const QString &data)
    {
        Start({data});
        const QString frame
            = WaitForWindow(QFileInfo(data).fileName() + QStringLiteral(" - Velkonar"));
        if (!frame.isEmpty())
            Output(QStringLiteral("xdotool"),
                {QStringLiteral("windowfocus"), QStringLiteral("--sync"), frame});
        return frame;
    }

    // A file of measured points in the test's folder, named after this test run.
    QString DataFile(const QString &what) const
    {
        const QString path = m_dir.filePath(
            QStringLiteral("vk%1-%2.dat").arg(QCoreApplication::applicationPid()).arg(what));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

    QTemporaryDir m_dir;
    QProcess m_program;
};

int CountPixels(const QImage &image, bool (*match)(QRgb))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += match(image.pixel(x, y)) ? 1 : 0;
    return count;
}

bool IsCurveRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

bool IsBlack(QRgb c)
{
    return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40;
}

TEST_F(RealProgram, PlainStartShowsTheUntitledFrameWithThePlotAndNoDialog)
{
    Start();
    const QString frame = WaitForWindow(QStringLiteral("Untitled - Velkonar"));
    ASSERT_FALSE(frame.isEmpty()) << "no main window captioned \"Untitled - Velkonar\"";
    QThread::msleep(500); // let the first paint finish
    EXPECT_TRUE(ViewableWindow(QStringLiteral("Parameters")).isEmpty())
        << "the Parameters dialog starts hidden";

    const QImage shot = Screenshot(frame);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(CountPixels(shot, IsCurveRed), 300) << "the current line is drawn in red";
    EXPECT_GT(CountPixels(shot, IsBlack), 2000) << "the frame, ticks and labels in black";
    EXPECT_EQ(m_program.state(), QProcess::Running);
}

// A start that fails says why in a box and, once the box is answered, ends with status 1
// without showing its window, so that a script can tell it from a start that did its work.
TEST_F(RealProgram, StartsThatFailSayWhyAndEndWithStatusOne)
{
    const QString folder = m_dir.filePath(QStringLiteral("a-folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString unreadable = DataFile(QStringLiteral("unreadable"));
    QFile(unreadable).setPermissions(QFileDevice::Permissions());
    const bool canReadAnyway = QFile(unreadable).open(QIODevice::ReadOnly); // root can
    const QString data = DataFile(QStringLiteral("printed"));
    struct Case
    {
        const char *name;
        QStringList args;
    } const cases[] = {
        {"a missing file", {m_dir.filePath(QStringLiteral("no-such-run.dat"))}},
        {"a folder", {folder}},
        {"an unreadable file", {unreadable}},
        {"-pt on a printer that does not exist",
            {QStringLiteral("-pt"), data, QStringLiteral("no-such-printer"),
                QStringLiteral("driver"), QStringLiteral("port")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.args.front() == unreadable && canReadAnyway)
            continue; // this user reads every file
        Start(c.args);
        ASSERT_TRUE(AnswerMessageBox()) << "no message box";
        ASSERT_TRUE(EndsWithin(10000)) << "the program goes on after its start failed";
        EXPECT_TRUE(EndedWithStatus(1));
    }
}

TEST_F(RealProgram, UnregisterRemovesTheProfileAndEnds)
{
    const QString profileDir
        = QDir(ConfigDir()).filePath(QStringLiteral("Local AppWizard-Generated Applications"));
    ASSERT_TRUE(QDir().mkpath(profileDir));
    QFile profile(QDir(profileDir).filePath(QStringLiteral("Velkonar.conf")));
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.write("[Recent%20File%20List]\nFile1=/tmp/run1.dat\n");
    profile.close();

    Start({QStringLiteral("-Unregister")});
    const QString box = WaitForWindow(QStringLiteral("Velkonar"));
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    Output(QStringLiteral("xdotool"),
        {QStringLiteral("key"), QStringLiteral("--window"), box, QStringLiteral("Return")});
    ASSERT_TRUE(EndsWithin(10000));
    EXPECT_TRUE(EndedWithStatus(0)) << "unregistering is a start that did its work";
    EXPECT_FALSE(QFileInfo::exists(profile.fileName()));
}

// "-p" where no printer is set up asks for one with the Print dialog; Cancel there is the
// user's choice, not a failure: the program ends with status 0.
TEST_F(RealProgram, PrintDialogCancelledAtStartEndsWithStatusZero)
{
    QProcessEnvironment noPrintServer;
    noPrintServer.insert(
        QStringLiteral("CUPS_SERVER"), m_dir.filePath(QStringLiteral("no-server.sock")));
    Start({QStringLiteral("-p"), DataFile(QStringLiteral("cancelled"))}, noPrintServer);
    const QString dialog = WaitForWindow(QStringLiteral("Print"));
    ASSERT_FALSE(dialog.isEmpty()) << "no Print dialog";
    ASSERT_TRUE(PressUntilClosed(dialog, QStringLiteral("Escape")));
    ASSERT_TRUE(EndsWithin(10000));
    EXPECT_TRUE(EndedWithStatus(0));
}

// A queue that refuses jobs (cupsreject PDF): "-p" says so, prints nothing and ends with
// status 1; File > Print says so and the program goes on.
TEST_F(RealProgram, PrintJobThatTheQueueRefusesIsReported)
{
    SKIP_PRINTING_IF(print_readback::ServerMissing());
    print_readback::ScopedRefusal refusal(QStringLiteral("PDF"));
    ASSERT_TRUE(refusal.Ready()) << "cupsreject PDF failed";
    const QString data = DataFile(QStringLiteral("refused"));
    const QString pdf = print_readback::PdfFor(QFileInfo(data).fileName());
    QFile::remove(pdf);

    Start({QStringLiteral("-p"), data});
    ASSERT_TRUE(AnswerMessageBox()) << "the refusal is not reported";
    ASSERT_TRUE(EndsWithin(10000));
    EXPECT_TRUE(EndedWithStatus(1));

    const QString frame = StartOnTheFrame(data);
    ASSERT_FALSE(frame.isEmpty()) << "no main window";
    Key(frame, QStringLiteral("ctrl+p"));
    const QString dialog = WaitForWindow(QStringLiteral("Print"));
    ASSERT_FALSE(dialog.isEmpty()) << "no Print dialog";
    ASSERT_TRUE(PressUntilClosed(dialog, QStringLiteral("Return")));
    ASSERT_TRUE(AnswerMessageBox()) << "the refusal is not reported";
    EXPECT_FALSE(EndsWithin(500)) << "the program ended after a refused print";
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "a refused job came out";
}

// Whether a menu of the program is open: a viewable top-level window that the program names
// after itself and whose size is not that of its hidden helper windows. Menus are not found
// by xdotool's search, so the window tree is read.
bool MenuIsOpen()
{
    static const QRegularExpression child(
        QStringLiteral("^\\s*(0x[0-9a-f]+) \"Velkonar\": \\(.*\\)\\s+(\\d+)x(\\d+)\\+"));
    const QStringList lines
        = Output(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")})
              .split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = child.match(line);
        if (!m.hasMatch() || m.captured(2).toInt() < 10 || m.captured(3).toInt() < 10)
            continue;
        if (IsViewable(m.captured(1)))
            return true;
    }
    return false;
}

bool IsPreviewGrey(QRgb c)
{
    return qRed(c) == 160 && qGreen(c) == 160 && qBlue(c) == 164;
}

// Print preview takes the keyboard as it opens: Esc closes it at once, also when the
// Parameters dialog had the keyboard before and the preview was chosen from the frame's menu
// with the mouse.
TEST_F(RealProgram, PrintPreviewTakesTheKeyboardAsItOpens)
{
    SKIP_PRINTING_IF(print_readback::ServerMissing());
    const QString data = DataFile(QStringLiteral("preview"));
    const QString frame = StartOnTheFrame(data);
    ASSERT_FALSE(frame.isEmpty()) << "no main window";
    // View > Parameter Box: the dialog shows and has the keyboard.
    Key(frame, QStringLiteral("alt+v"));
    ASSERT_TRUE(WaitFor([] { return MenuIsOpen(); })) << "no View menu";
    Output(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    const QString dialog = WaitForWindow(QStringLiteral("Parameters"));
    ASSERT_FALSE(dialog.isEmpty()) << "no Parameters dialog";
    auto focus = [] {
        return Output(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed();
    };
    ASSERT_TRUE(WaitFor([&] { return focus() == dialog; })) << "the dialog has no keyboard";

    // File (a click on the frame's menu bar), then Print Pre&view.
    Output(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), frame, QStringLiteral("15"),
            QStringLiteral("9"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(WaitFor([] { return MenuIsOpen(); })) << "no File menu";
    Output(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("v")});
    auto previewShows = [&] { return CountPixels(Screenshot(frame), IsPreviewGrey) > 10000; };
    ASSERT_TRUE(WaitFor(previewShows)) << "no preview";

    // Esc, typed wherever the keyboard is now.
    Output(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(WaitFor([&] { return !previewShows(); })) << "Esc did not close the preview";
}

// File > Exit ends the run: the frame, its dialog and bars go first, then the global objects
// in the reverse order of their making (the sanitizer build checks that none of them finds
// a window or object already gone); the profile keeps the file that was opened.
TEST_F(RealProgram, ExitFromTheFileMenuEndsCleanlyAndKeepsTheRecentFile)
{
    const QString data = m_dir.filePath(QStringLiteral("run1.dat"));
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Start({data});
    const QString frame = WaitForWindow(QStringLiteral("run1.dat - Velkonar"));
    ASSERT_FALSE(frame.isEmpty());
    Output(QStringLiteral("xdotool"),
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), frame});
    Output(QStringLiteral("xdotool"),
        {QStringLiteral("key"), QStringLiteral("--window"), frame, QStringLiteral("alt+f")});
    QThread::msleep(300);
    Output(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("x")});
    ASSERT_TRUE(EndsWithin(10000)) << "File > Exit did not end the program";
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 0);

    QFile profile(
        QDir(ConfigDir())
            .filePath(QStringLiteral("Local AppWizard-Generated Applications/Velkonar.conf")));
    ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(profile.readAll()).contains(QStringLiteral("File1=") + data));
}

TEST(RunCommand, WithoutADisplayItSaysSoAndEnds)
{
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../scripts/run"), {});
    ASSERT_TRUE(run.waitForFinished(10000));
    EXPECT_NE(run.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromLocal8Bit(run.readAllStandardError()).contains(QLatin1String("no display")));
}

} // namespace
