// The settings file at the boundary with the system, on the real program under the test run's
// X display: a settings file that is a named pipe or a folder never holds up the start, and
// settings that cannot be saved are said on standard error without changing how the program
// ends.
#include "real_program.h"

#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SettingsFile : public RealProgram
{
protected:
    QString SettingsPath() const
    {
        return ConfigDir()
            + QStringLiteral("/Local AppWizard-Generated Applications/Velkonar.conf");
    }

    // What the program has written on standard error so far, once it holds part (the
    // program writes it a moment after it starts); after the wait, whatever came.
    QString StandardErrorOnceItHolds(const QString &part)
    {
        WaitFor([&] {
            m_program.waitForReadyRead(100);
            m_stderr += QString::fromLocal8Bit(m_program.readAllStandardError());
            return m_stderr.contains(part);
        });
        return m_stderr;
    }

    QString m_stderr;
};

TEST_F(SettingsFile, ThatIsNotARegularFileLeavesTheStartAlone)
{
    for (const char *kind : {"named pipe", "folder"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsPath()).absolutePath()));
        const QByteArray native = QFile::encodeName(SettingsPath());
        ASSERT_EQ(std::string(kind) == "named pipe" ? ::mkfifo(native.constData(), 0600)
                                                    : ::mkdir(native.constData(), 0700),
            0);
        QElapsedTimer clock;
        clock.start();
        Start();
        ASSERT_FALSE(WaitForWindow(QStringLiteral("Untitled - Velkonar")).isEmpty())
            << "no main window";
        EXPECT_LT(clock.elapsed(), 10000) << "the main window took 10 s or more";
        const QString line = QStringLiteral("the settings file %1 is not a regular file; it is "
                                            "left alone")
                                 .arg(SettingsPath());
        EXPECT_EQ(StandardErrorOnceItHolds(line).count(line), 1) << m_stderr.toStdString();
        Stop();
        m_stderr.clear();
        ::remove(native.constData());
    }
}

// A plain file where the settings folder would be fails for every user, root included.
TEST_F(SettingsFile, ThatCannotBeWrittenIsSaidAndTheExitStaysClean)
{
    QFile blocker(ConfigDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A file opened enters the recent-file list, which the exit saves.
    const QString frame = StartOnTheFrame(DataFile(QStringLiteral("remembered")));
    ASSERT_FALSE(frame.isEmpty()) << "no main window";
    ASSERT_TRUE(ExitFromTheFileMenu(frame)) << "File > Exit did not end the program";
    EXPECT_TRUE(EndedWithStatus(0));
    const QString line = QStringLiteral("the settings could not be saved to %1: Not a directory")
                             .arg(SettingsPath());
    EXPECT_EQ(StandardErrorOnceItHolds(line).count(line), 1) << m_stderr.toStdString();
}

// A settings folder that its user cannot write in; root writes in it all the same, so the
// case runs only for other users.
TEST_F(SettingsFile, InAReadOnlyFolderIsSaid)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes in a read-only folder";
    const QString folder = QFileInfo(SettingsPath()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    // A file opened enters the recent-file list, which the exit saves.
    const QString frame = StartOnTheFrame(DataFile(QStringLiteral("remembered")));
    ASSERT_FALSE(frame.isEmpty()) << "no main window";
    ASSERT_TRUE(ExitFromTheFileMenu(frame)) << "File > Exit did not end the program";
    EXPECT_TRUE(EndedWithStatus(0));
    const QString line = QStringLiteral("the settings could not be saved to %1: Permission denied")
                             .arg(SettingsPath());
    EXPECT_EQ(StandardErrorOnceItHolds(line).count(line), 1) << m_stderr.toStdString();
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

} // namespace
