// The built program started as a user starts it, on the X display of the test run (the test
// script starts Xvfb): what shows on the screen, and how it ends.
#include "real_program.h"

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
    QThread::msleep(500); // let the first paint finish
    EXPECT_TRUE(ViewableWindow(QStringLiteral("Parameters")).isEmpty())
        << "the Parameters dialog starts hidden";

    const QImage shot = Screenshot(frame);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(CountPixels(shot, IsCurveRed), 300) << "the current line is drawn in red";
    EXPECT_GT(CountPixels(shot, IsBlack), 2000) << "the frame, ticks and labels in black";
    EXPECT_EQ(m_program.state(), QProcess::Running);
}

TEST_F(RealProgram, MissingFileIsReportedAndTheProgramEnds)
{
    Start({m_dir.filePath(QStringLiteral("no-such-run.dat"))});
    const QString box = WaitForWindow(QStringLiteral("Velkonar"));
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    EXPECT_TRUE(ViewableWindow(QStringLiteral("Untitled - Velkonar")).isEmpty());
    Output(QStringLiteral("xdotool"),
        {QStringLiteral("key"), QStringLiteral("--window"), box, QStringLiteral("Return")});
    EXPECT_TRUE(EndsWithin(10000)) << "the program goes on after its start failed";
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
    EXPECT_FALSE(QFileInfo::exists(profile.fileName()));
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
