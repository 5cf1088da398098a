#include "shell_fixture.h"

#include "platform/format.h"
#include "platform/recentfilelist.h"
#include "support/msgbox_answer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <clocale>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using ShellCommand = ShellTest;
using Profile = ShellTest;

const char unregistered[]
    = "System registry entries have been removed and the INI file (if any) was deleted.";

void writeProfile(const QString &path)
{
    QSettings profile(path, QSettings::IniFormat);
    profile.setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/old/one"));
    profile.setValue(QStringLiteral("Recent File List/File2"), QStringLiteral("/old/two"));
    profile.setValue(QStringLiteral("Settings/PreviewPages"), 2);
}

TEST_F(ShellCommand, EachCommandLineStartsOrEndsTheProgram)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> args; // "@" stands for an existing file
        BOOL result;
        bool frameShown;
        const char *title;
        std::vector<std::string> boxes;
        int exitCode; // what the run ends with: 1 after a failure it reported
    };
    const Case cases[] = {
        {"nothing", {}, TRUE, true, "Untitled", {}, 0},
        {"a file", {"@"}, TRUE, true, "data.txt", {}, 0},
        {"a missing file", {"missing.txt"}, FALSE, false, nullptr,
            {"Cannot open the file missing.txt."}, 1},
        {"print", {"-p", "@"}, FALSE, false, "data.txt", {}, 0},
        {"print to", {"/pt", "@", "printer", "driver", "port"}, FALSE, false, "data.txt", {}, 0},
        {"dde starts plainly", {"/dde"}, TRUE, true, "Untitled", {}, 0},
        {"embedding", {"/Embedding"}, TRUE, true, "Untitled", {}, 0},
        {"automation", {"-automation"}, TRUE, true, "Untitled", {}, 0},
        {"unregister", {"/Unregister"}, FALSE, false, nullptr, {unregistered}, 0},
        {"unregserver, embedded", {"/unregserver", "/Embedding"}, FALSE, false, nullptr, {}, 0},
    };
    const std::string data = tempFile("data.txt", "x").toStdString();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        for (std::string &arg : args)
            if (arg == "@")
                arg = data;
        ScopedMessageBoxAnswer boxes;
        EXPECT_EQ(start(args), c.result);
        EXPECT_EQ(boxes.texts(), c.boxes);
        if (c.title) {
            ASSERT_NE(frame(), nullptr);
            EXPECT_EQ(frame()->GetWidget()->isVisible(), c.frameShown);
            EXPECT_EQ(doc()->GetTitle(), c.title);
        } else {
            EXPECT_EQ(frame(), nullptr);
        }
        EXPECT_EQ(m_app->ExitInstance(), c.exitCode);
        TearDown();
    }
}

TEST_F(ShellCommand, UnregisterRemovesTheProfileAndTheRunWritesNoNewOne)
{
    writeProfile(profilePath());
    ASSERT_TRUE(QFileInfo::exists(profilePath()));
    ScopedMessageBoxAnswer boxes;
    EXPECT_FALSE(start({"/Unregister"}));
    EXPECT_FALSE(QFileInfo::exists(profilePath()));
    m_app->ExitInstance();
    EXPECT_FALSE(QFileInfo::exists(profilePath()));
    EXPECT_EQ(boxes.texts(), std::vector<std::string> {unregistered});
}

TEST_F(ShellCommand, UnregisterThatCannotRemoveTheProfileSaysSo)
{
    // A folder where the profile should be cannot be removed as a file.
    ASSERT_TRUE(QDir().mkpath(profilePath()));
    QFile(profilePath() + QStringLiteral("/keep")).open(QIODevice::WriteOnly);
    ScopedMessageBoxAnswer boxes;
    EXPECT_FALSE(start({"/Unregister"}));
    EXPECT_EQ(boxes.texts(),
        std::vector<std::string> {
            "Not all of the system registry entries (or INI file) were removed."});
    EXPECT_EQ(m_app->ExitInstance(), 1) << "a failure ends the program with status 1";
}

TEST_F(Profile, RecentFilesAreReadAtStartAndWrittenAtExit)
{
    writeProfile(profilePath());
    ASSERT_TRUE(start());
    ASSERT_EQ(m_app->GetRecentFileList()->GetCount(), 2);
    EXPECT_EQ((*m_app->GetRecentFileList())[0], "/old/one");
    for (const char *name : {"a", "b", "c"})
        m_app->OpenDocumentFile(tempFile(name, "").toUtf8().constData());
    exitApp();

    QSettings profile(profilePath(), QSettings::IniFormat);
    EXPECT_EQ(profile.value(QStringLiteral("Recent File List/File1")).toString(),
        m_dir.filePath(QStringLiteral("c")));
    EXPECT_EQ(profile.value(QStringLiteral("Recent File List/File3")).toString(),
        m_dir.filePath(QStringLiteral("a")));
    EXPECT_EQ(profile.value(QStringLiteral("Recent File List/File4")).toString(),
        QStringLiteral("/old/one"));
    EXPECT_FALSE(profile.contains(QStringLiteral("Recent File List/File5")));
    EXPECT_EQ(profile.value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);
}

TEST_F(Profile, EntryPointRunsTheLoopUntilTheFrameCloses)
{
    m_app = std::make_unique<CTestApp>();
    std::string program = "testapp";
    char *argv[] = {program.data(), nullptr};
    const QString opened = tempFile("opened.txt", "x");
    QTimer::singleShot(0, [&] {
        m_app->OpenDocumentFile(opened.toUtf8().constData());
        AfxGetMainWnd()->SendMessage(WM_CLOSE);
    });
    EXPECT_EQ(AfxWinMain(1, argv), 0);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_STREQ(m_app->m_pszAppName, "Testapp");
    QSettings profile(profilePath(), QSettings::IniFormat);
    EXPECT_EQ(profile.value(QStringLiteral("Recent File List/File1")).toString(), opened);
}

// Constructing the QApplication takes the C library's locale from the environment; in a
// comma-decimal locale the formatting would then write "0,05". The entry point puts the
// numeric category back to "C" for the whole run.
TEST_F(Profile, EntryPointKeepsThePeriodInNumbersWhateverTheLocale)
{
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale (scripts/setup generates it)";
    ASSERT_EQ(AfxFormatString("%.2f", 0.05), "0,05") << "the locale writes a comma";
    m_app = std::make_unique<CTestApp>();
    std::string program = "testapp";
    char *argv[] = {program.data(), nullptr};
    std::string during;
    QTimer::singleShot(0, [&] {
        during = AfxFormatString("%.2f", 0.05);
        AfxGetMainWnd()->SendMessage(WM_CLOSE);
    });
    const int exitCode = AfxWinMain(1, argv);
    const std::string after = AfxFormatString("%.2f", 0.05);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(during, "0.05");
    EXPECT_EQ(after, "0.05");
}

// A named pipe would hold open() until some process wrote into it: the start says it cannot
// open the file, as for a missing one, and fails without waiting.
TEST_F(ShellCommand, ANamedPipeIsRefusedWithoutWaiting)
{
    const std::string pipe = m_dir.filePath(QStringLiteral("pipe")).toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ScopedMessageBoxAnswer boxes;
    EXPECT_FALSE(start({pipe}));
    EXPECT_EQ(boxes.texts(), std::vector<std::string> {"Cannot open the file " + pipe + "."});
    EXPECT_EQ(frame(), nullptr);
}

// A settings file that is a named pipe or a folder is never opened: opening a pipe would wait
// for a writer for ever. Standard error names it once, and the run goes on without it.
TEST_F(Profile, SettingsFileThatIsNotARegularFileIsLeftAlone)
{
    for (const char *kind : {"pipe", "folder"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(profilePath()).absolutePath()));
        const QByteArray native = QFile::encodeName(profilePath());
        ASSERT_EQ(std::string(kind) == "pipe" ? ::mkfifo(native.constData(), 0600)
                                              : ::mkdir(native.constData(), 0700),
            0);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(start());
        EXPECT_EQ(m_app->GetRecentFileList()->GetCount(), 0);
        m_app->OpenDocumentFile(tempFile("kept", "").toUtf8().constData());
        exitApp();
        // Qt may add warnings of its own; the settings file is named once.
        const std::string said = ::testing::internal::GetCapturedStderr();
        const std::string line = "Testapp: the settings file " + native.toStdString()
            + " is not a regular file; it is left alone\n";
        const std::size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << said;
        EXPECT_EQ(said.find("settings", at + line.size()), std::string::npos) << said;
        QFileInfo info(profilePath());
        EXPECT_TRUE(std::string(kind) == "pipe" ? !info.isFile() && info.exists() : info.isDir());
        TearDown();
        ::remove(native.constData());
    }
}

// Settings that cannot be saved are said on standard error, with the file and the reason;
// the run still ends as it would have.
TEST_F(Profile, SettingsThatCannotBeSavedAreSaid)
{
    // A plain file where the settings folder should be.
    const QString config = m_dir.filePath(QStringLiteral("config"));
    QFile blocker(config);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(start());
    m_app->OpenDocumentFile(tempFile("remembered", "").toUtf8().constData());
    ::testing::internal::CaptureStderr();
    exitApp();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
        "Testapp: the settings could not be saved to " + profilePath().toStdString()
            + ": Not a directory\n");
    EXPECT_EQ(m_app->ExitInstance(), 0);
}

} // namespace
