#pragma once
// The built program started as a user starts it, on the X display of the test run, and the
// X tools that look at it and drive it (xdotool, xwd, xclip).
//
// The test thread runs no event loop, so nothing tells a QProcess that its program has ended
// unless the test asks: every wait here asks, and gives up at once, failing the test with the
// program's exit status or signal and what it wrote, when the program it drives has ended.

#include "support/data_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <ostream>
#include <string>

// Texts in failure messages as text, not as arrays of characters.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Runs a helper command to its end and returns its standard output.
inline QString Output(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(20000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

inline QString Xdo(const QStringList &args)
{
    return Output(QStringLiteral("xdotool"), args);
}

// The environment of a user whose locale is lang (LANG, with nothing overriding it).
inline QProcessEnvironment LocaleEnvironment(const QString &lang)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LC_CTYPE", "LANGUAGE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    return env;
}

// Whether the process has ended. Without an event loop its state changes only when someone
// waits on it: a wait of no time reaps an ended child and reads what it wrote so far.
inline bool HasEnded(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return true;
    process.waitForFinished(0);
    return process.state() == QProcess::NotRunning;
}

// How an ended program ended, and what it wrote on its standard error and output.
inline std::string DescribeEnd(QProcess &process)
{
    std::string how;
    if (process.exitStatus() == QProcess::CrashExit) {
        const int signal = process.exitCode(); // the signal, for a program that did not exit
        how = "was killed by signal " + std::to_string(signal) + " (" + ::strsignal(signal) + ")";
    } else {
        how = "ended with status " + std::to_string(process.exitCode());
    }
    return "The program " + how + "; what it wrote:\n"
        + process.readAllStandardError().toStdString()
        + process.readAllStandardOutput().toStdString();
}

// The program that the running test drives, while the test expects it to run: every wait
// stops when it has ended. Cleared when the test waits for the end itself or stops it.
struct DrivenProgram
{
    static inline QProcess *process = nullptr;
    static inline bool endReported = false;

    static bool HasEnded() { return process && (endReported || ::HasEnded(*process)); }

    // Fails the running test, once, with how the program ended.
    static void ReportEnd()
    {
        if (endReported)
            return;
        endReported = true;
        ADD_FAILURE() << "The program ended while the test waited for it. "
                      << DescribeEnd(*process);
    }
};

// Polls the condition until it holds; FALSE when it still does not after the time given, or
// at once when the program that the test drives has ended.
template<typename Condition> bool WaitFor(Condition condition, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition())
            return true;
        if (DrivenProgram::HasEnded()) {
            // The condition may have come true as the program ended (a window that closed).
            if (condition())
                return true;
            DrivenProgram::ReportEnd();
            return false;
        }
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(50);
    }
}

// Whether the X window is mapped and shows.
inline bool IsViewable(const QString &windowId)
{
    return Output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId})
        .contains(QLatin1String("IsViewable"));
}

inline int CountPixels(const QImage &image, bool (*match)(QRgb))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += match(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The X window of the program's open menu (its decimal id), or empty when no menu is open: a
// viewable top-level window that the program names after itself and whose size is not that of its
// hidden helper windows. Menus are not found by xdotool's search, so the window tree is read.
inline QString OpenMenu()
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
            return QString::number(m.captured(1).toULong(nullptr, 16)); // as xdotool names it
    }
    return {};
}

inline bool MenuIsOpen()
{
    return !OpenMenu().isEmpty();
}

// The text of an X selection: "clipboard", or "primary" for the mouse's selection.
inline QString Clipboard(const char *selection = "clipboard")
{
    return Output(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QLatin1String(selection), QStringLiteral("-o")});
}

// The selection once it holds the expected text (the program sets it a moment after the
// key), or what it holds after waiting for it.
inline QString ClipboardOnceItIs(const QString &expected, const char *selection = "clipboard")
{
    QString text;
    WaitFor([&] {
        text = Clipboard(selection);
        return text == expected;
    });
    return text;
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
        const bool reported = DrivenProgram::endReported;
        DrivenProgram::process = nullptr;
        DrivenProgram::endReported = false;
        const bool wasRunning = !HasEnded(m_program);
        // A window that never came may be a program that ended early or said why.
        if (HasFailure() && !reported) {
            if (wasRunning)
                std::cerr << "The program was still running." << std::endl;
            else
                std::cerr << DescribeEnd(m_program) << std::endl;
        }
        Stop();
    }

    // The program on the display, with its profile in this test's own folder; env, when
    // given, is the environment to start from.
    void Start(const QStringList &args = {},
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
    {
        StartThrough(QStringLiteral(VELKONAR_BINARY), args, env);
    }

    // The same, through a launcher that runs the program in its own process (exec).
    void StartThrough(const QString &launcher, const QStringList &args,
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigDir());
        m_program.setProcessEnvironment(env);
        m_program.start(launcher, args);
        ASSERT_TRUE(m_program.waitForStarted(10000));
        DrivenProgram::process = &m_program;
        DrivenProgram::endReported = false;
    }

    // Ends the program, if it still runs, as a test that is done with it.
    void Stop()
    {
        DrivenProgram::process = nullptr;
        if (!HasEnded(m_program)) {
            m_program.kill();
            m_program.waitForFinished(10000);
        }
    }

    QString ConfigDir() const { return m_dir.filePath(QStringLiteral("config")); }

    // The X window of this title, once it is mapped and viewable; empty when none shows.
    QString WaitForWindow(const QString &title, const QString &other = QString())
    {
        QString id;
        WaitFor([&] {
            id = ViewableWindow(title);
            return !id.isEmpty() && id != other;
        });
        return id != other ? id : QString();
    }

    // A message box of the program other than the one given, once it shows.
    QString WaitForMessageBox(const QString &other = QString())
    {
        return WaitForWindow(QStringLiteral("Velkonar"), other);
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

    // The picture of a window once its painting has settled: two pictures in a row alike.
    QImage SettledScreenshot(const QString &windowId) const
    {
        QImage last = Screenshot(windowId);
        QImage settled;
        WaitFor([&] {
            QThread::msleep(200);
            const QImage next = Screenshot(windowId);
            const bool same = !next.isNull() && next == last;
            last = next;
            if (same)
                settled = next;
            return same;
        });
        return settled;
    }

    // Real key presses (XTEST), 30 ms apart, into the window, which gets the focus first;
    // with no window, into whatever has the keyboard (an open menu, the focused dialog).
    static void Keys(const QString &windowId, const QStringList &keys)
    {
        if (!windowId.isEmpty())
            Output(QStringLiteral("xdotool"),
                {QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
        Output(QStringLiteral("xdotool"),
            QStringList {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")}
                + keys);
    }

    // Waits for the program to end by itself; FALSE when it still runs after the time given.
    bool EndsWithin(int ms)
    {
        DrivenProgram::process = nullptr;
        return HasEnded(m_program) || m_program.waitForFinished(ms);
    }

    // Presses the key on the window until the window closes: a window that has just been
    // mapped may not take keys yet (the sanitizer build is slow to set up its dialogs).
    static bool PressUntilClosed(const QString &windowId, const QString &key)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            Keys(windowId, {key});
            if (WaitFor([&] { return !IsViewable(windowId); }, 10000))
                return true;
        }
        return false;
    }

    // Answers the next message box of the program (other than the one given) with the key;
    // FALSE when none shows or it does not close.
    bool AnswerMessageBox(
        const QString &key = QStringLiteral("Return"), const QString &other = QString())
    {
        const QString box = WaitForMessageBox(other);
        return !box.isEmpty() && PressUntilClosed(box, key);
    }

    // Whether the program ended on its own, with this status.
    ::testing::AssertionResult EndedWithStatus(int status)
    {
        if (!HasEnded(m_program))
            return ::testing::AssertionFailure() << "the program is still running";
        if (m_program.exitStatus() != QProcess::NormalExit)
            return ::testing::AssertionFailure() << DescribeEnd(m_program);
        if (m_program.exitCode() != status)
            return ::testing::AssertionFailure() << "it ended with status " << m_program.exitCode();
        return ::testing::AssertionSuccess();
    }

    // Opens the File menu of the frame with Alt+F; FALSE when it does not open. A key that
    // comes before the frame takes keys does nothing, so it goes again.
    bool OpenFileMenu(const QString &frame)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            Keys(frame, {QStringLiteral("alt+f")});
            if (WaitFor(MenuIsOpen, 5000))
                return true;
        }
        return false;
    }

    // File > Exit on the frame, by its mnemonics; FALSE when the program still runs after it.
    bool ExitFromTheFileMenu(const QString &frame)
    {
        if (!OpenFileMenu(frame))
            return false;
        Keys({}, {QStringLiteral("x")});
        return EndsWithin(20000);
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

    // An empty points file of this test (see support/data_file.h).
    QString DataFile(const QString &what) const { return ::DataFile(QDir(m_dir.path()), what); }

    QTemporaryDir m_dir;
    QProcess m_program;
};
