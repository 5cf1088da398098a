// The built program started as a user starts it, on the X display of the test run (the test
// script starts Xvfb): what shows on the screen, and how it ends.
#include "real_program.h"
#include "support/print_readback.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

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
    // The first paint shows the plot once it is done; the dialog would show by then.
    QImage shot;
    const bool plotted = WaitFor([&] {
        shot = Screenshot(frame);
        return CountPixels(shot, IsCurveRed) > 300 && CountPixels(shot, IsBlack) > 2000;
    });
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(plotted) << "red pixels (the current line): " << CountPixels(shot, IsCurveRed)
                         << ", black (frame, ticks, labels): " << CountPixels(shot, IsBlack);
    EXPECT_TRUE(ViewableWindow(QStringLiteral("Parameters")).isEmpty())
        << "the Parameters dialog starts hidden";
    EXPECT_FALSE(HasEnded(m_program));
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
    ASSERT_TRUE(AnswerMessageBox()) << "no message box";
    ASSERT_TRUE(EndsWithin(10000));
    EXPECT_TRUE(EndedWithStatus(0)) << "unregistering is a start that did its work";
    EXPECT_FALSE(QFileInfo::exists(profile.fileName()));
}

// "-p" where no printer is set up asks for one with the Print dialog; Cancel there is the
// user's choice, not a failure: the program ends with status 0.
TEST_F(RealProgram, PrintDialogCancelledAtStartEndsWithStatusZero)
{
    QProcessEnvironment noPrintServer = QProcessEnvironment::systemEnvironment();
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
    Keys(frame, {QStringLiteral("ctrl+p")});
    const QString dialog = WaitForWindow(QStringLiteral("Print"));
    ASSERT_FALSE(dialog.isEmpty()) << "no Print dialog";
    ASSERT_TRUE(PressUntilClosed(dialog, QStringLiteral("Return")));
    ASSERT_TRUE(AnswerMessageBox()) << "the refusal is not reported";
    EXPECT_FALSE(EndsWithin(500)) << "the program ended after a refused print";
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "a refused job came out";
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
    Keys(frame, {QStringLiteral("alt+v")});
    ASSERT_TRUE(WaitFor(MenuIsOpen)) << "no View menu";
    Keys({}, {QStringLiteral("Return")});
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
    ASSERT_TRUE(WaitFor(MenuIsOpen)) << "no File menu";
    Keys({}, {QStringLiteral("v")});
    auto previewShows = [&] { return CountPixels(Screenshot(frame), IsPreviewGrey) > 10000; };
    ASSERT_TRUE(WaitFor(previewShows)) << "no preview";

    // Esc, typed wherever the keyboard is now.
    Keys({}, {QStringLiteral("Escape")});
    EXPECT_TRUE(WaitFor([&] { return !previewShows(); })) << "Esc did not close the preview";
}

// File > Exit ends the run: the frame, its dialog and bars go first, then the global objects
// in the reverse order of their making (the sanitizer build checks that none of them finds
// a window or object already gone); the profile keeps the file that was opened.
TEST_F(RealProgram, ExitFromTheFileMenuEndsCleanlyAndKeepsTheRecentFile)
{
    const QString data = DataFile(QStringLiteral("run1"));
    const QString frame = StartOnTheFrame(data);
    ASSERT_FALSE(frame.isEmpty());
    ASSERT_TRUE(ExitFromTheFileMenu(frame)) << "File > Exit did not end the program";
    EXPECT_TRUE(EndedWithStatus(0));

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
