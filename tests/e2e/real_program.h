#pragma once
// The built program started as a user starts it, on the X display of the test run, and the
// X tools that look at it and drive it (xdotool, xwd, xclip).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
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
    process.waitForFinished(10000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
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

// Polls the condition until it holds; FALSE when it still does not after the time given.
template<typename Condition> bool WaitFor(Condition condition, int ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition())
            return true;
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
        const bool wasRunning = m_program.state() != QProcess::NotRunning;
        if (wasRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
        // A window that never came may be a program that ended early or said why.
        if (HasFailure()) {
            std::cerr << "The program "
                      << (wasRunning ? std::string("was still running")
                                 : m_program.exitStatus() == QProcess::CrashExit
                                 ? std::string("had crashed")
                                 : "had ended with status " + std::to_string(m_program.exitCode()))
                      << "; what it wrote:\n"
                      << m_program.readAllStandardError().toStdString()
                      << m_program.readAllStandardOutput().toStdString() << std::endl;
        }
    }

    // The program on the display, with its profile in this test's own folder; env, when
    // given, is the environment to start from.
    void Start(const QStringList &args = {},
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigDir());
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

    // Real key presses (XTEST) into the window, which gets the focus first; with no window,
    // into whatever has the keyboard (an open menu).
    void Keys(const QString &windowId, const QStringList &keys) const
    {
        if (!windowId.isEmpty())
            Output(QStringLiteral("xdotool"),
                {QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
        Output(QStringLiteral("xdotool"), QStringList {QStringLiteral("key")} + keys);
    }

    // The text on the X clipboard once it contains part (the program sets it a moment after
    // the key); after the wait, whatever it holds.
    static QString ClipboardOnceItHolds(const QString &part)
    {
        QString text;
        WaitFor([&] {
            text = Output(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
            return text.contains(part);
        });
        return text;
    }

    bool EndsWithin(int ms) { return m_program.waitForFinished(ms); }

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
