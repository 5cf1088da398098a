#pragma once
// The built program started as a user starts it, on the X display of the test run, and the
// X tools that look at it and drive it (xdotool, xwd).

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <ostream>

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
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
    }

    // The program on the display, with its profile in this test's own folder.
    void Start(const QStringList &args = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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

    bool EndsWithin(int ms) { return m_program.waitForFinished(ms); }

    QTemporaryDir m_dir;
    QProcess m_program;
};
