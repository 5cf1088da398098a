// File names are bytes: a file whose name is not UTF-8, or holds spaces, a line break or a
// leading dash, opens from the command line and comes back from the recent-file list, on the
// real program under the test run's X display.
#include "real_program.h"

#include <QDir>
#include <QStringList>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

class OddFileNames : public RealProgram
{
protected:
    // Starts the program with one argument given as printf escapes ("lat\0351.dat"): the
    // shell turns them into the argument's bytes, which a QString could not carry.
    void StartWithEscapedArgument(const QString &escaped)
    {
        m_program.setWorkingDirectory(m_dir.path()); // for "./-dash.dat"
        StartThrough(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf '%b' \"$1\")\""),
                QStringLiteral(VELKONAR_BINARY), escaped});
    }

    // The program's viewable window with exactly this title, compared as text (a title may
    // hold a line break or U+FFFD, which a search pattern would not match); empty when none
    // shows.
    QString WaitForTitle(const QString &title)
    {
        QString found;
        WaitFor([&] {
            found = WaitForTitleOnce(title);
            return !found.isEmpty();
        });
        return found;
    }

    // Opens the first entry of the recent-file list from the File menu (Alt+F, then 1) and
    // returns the frame that comes up with the title.
    QString OpenFirstRecentFile(const QString &frame, const QString &title)
    {
        if (!OpenFileMenu(frame))
            return {};
        Keys({}, {QStringLiteral("1")});
        return WaitForTitle(title);
    }

    QString WaitForTitleOnce(const QString &title)
    {
        const QStringList ids = Output(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral("Velkonar")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            QString name = Output(
                QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id.trimmed()});
            name.chop(1);
            if (name == title)
                return id.trimmed();
        }
        return {};
    }
};

TEST_F(OddFileNames, OpenFromTheCommandLineAndComeBackFromTheRecentFileList)
{
    struct Case
    {
        const char *what;
        std::string name; // the file's name, as bytes
        QString argument; // as given on the command line, in printf escapes
    } const cases[] = {
        {"a Latin-1 byte", "lat\xe9.dat", QStringLiteral("lat\\0351.dat")},
        {"spaces", "two  spaces .dat", QStringLiteral("two  spaces .dat")},
        {"a line break", "new\nline.dat", QStringLiteral("new\\nline.dat")},
        {"a leading dash", "-dash.dat", QStringLiteral("./-dash.dat")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = QFile::encodeName(m_dir.path()).toStdString() + '/' + c.name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
        // The name shows decoded, a byte that is no character as U+FFFD.
        const QString title
            = QString::fromUtf8(c.name.data(), int(c.name.size())) + QStringLiteral(" - Velkonar");
        const QString argument = c.argument.startsWith(QLatin1String("./"))
            ? c.argument
            : m_dir.path() + QLatin1Char('/') + c.argument;

        StartWithEscapedArgument(argument);
        const QString frame = WaitForTitle(title);
        ASSERT_FALSE(frame.isEmpty()) << "no frame titled " << title.toStdString();
        EXPECT_TRUE(ViewableWindow(QStringLiteral("Velkonar")).isEmpty()) << "a message showed";
        ASSERT_TRUE(ExitFromTheFileMenu(frame)) << "File > Exit did not end the program";
        EXPECT_TRUE(EndedWithStatus(0));

        Start();
        const QString untitled = WaitForWindow(QStringLiteral("Untitled - Velkonar"));
        ASSERT_FALSE(untitled.isEmpty());
        EXPECT_FALSE(OpenFirstRecentFile(untitled, title).isEmpty())
            << "the recent file did not open again";
        EXPECT_TRUE(ViewableWindow(QStringLiteral("Velkonar")).isEmpty()) << "a message showed";
        Stop();
    }
}

} // namespace
