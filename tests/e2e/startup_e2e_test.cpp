// Starting the real program with a command line: the words reach the program's own parser as
// typed, and a file that would make open() wait is refused at once.
#include "real_program.h"

#include <QFile>
#include <sys/stat.h>

namespace {

using CommandLine = RealProgram;

// Words that Qt would take as its own options ("-name NAME", "-qwindowtitle TITLE") are the
// program's: an unknown switch and the file to open.
TEST_F(CommandLine, QtOptionWordsReachTheProgram)
{
    const QString data = m_dir.filePath(QStringLiteral("data.txt"));
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const char *option : {"-name", "-qwindowtitle"}) {
        SCOPED_TRACE(option);
        Start({QLatin1String(option), data});
        EXPECT_FALSE(WaitForWindow(QStringLiteral("data.txt - Velkonar")).isEmpty())
            << "data.txt is not open as the document";
        Stop();
    }
}

// A named pipe blocks open() until some process writes into it; the program says it cannot
// open the file, as for a missing one, instead of hanging with no window, and ends with
// status 1 as any start that failed. (The box's text is
// checked where the command line is run in-process, tests/platform/winapp_test.cpp.)
TEST_F(CommandLine, NamedPipeIsRefusedWithoutWaiting)
{
    const QString pipe = m_dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Start({pipe});
    const QString box = WaitForWindow(QStringLiteral("Velkonar"));
    ASSERT_FALSE(box.isEmpty()) << "no message box: the program waits on the pipe";
    EXPECT_TRUE(ViewableWindow(QStringLiteral("Untitled - Velkonar")).isEmpty());
    ASSERT_TRUE(PressUntilClosed(box, QStringLiteral("Return")));
    ASSERT_TRUE(EndsWithin(10000)) << "the program goes on after its start failed";
    EXPECT_TRUE(EndedWithStatus(1));
}

} // namespace
