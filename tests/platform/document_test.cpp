/*
 * Tests the New, Open and Save commands by sending WM_COMMAND to the frame, then checking the
 * document's load and store counters, its title and path, the recent-file list and the files on
 * disk. File dialogs and message boxes are answered by scoped objects. They hand out scripted
 * answers in order and record each request, so answers must be set up before the commands that use
 * them. An empty answer cancels the dialog. Each test first calls start(), in some tests with a
 * path opened as if given on the command line.
 */
#include "shell_fixture.h"

#include "platform/recentfilelist.h"
#include "support/msgbox_answer.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Document = ShellTest;

// Returns the file's bytes, or the marker "<missing>" when it cannot be opened, so a missing file
// never passes as an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Sends the id in the low word with a zero high word, the form a menu command takes.
void command(CTestFrame *frame, UINT nID)
{
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0);
}

TEST_F(Document, SaveOfANewDocumentAsksForANameAndWritesAnEmptyFile)
{
    ASSERT_TRUE(start());
    const QString target = m_dir.filePath(QStringLiteral("Untitled"));
    {
        // A document without a path makes Save show a Save As dialog, which takes this single
        // answer; the block closes the answer's scope before the results are checked.
        ScopedFileDialogAnswer dialogs({target.toStdString()});
        command(frame(), ID_FILE_SAVE);
        ASSERT_EQ(dialogs.requests().size(), 1u);
        const FileDialogRequest &request = dialogs.requests()[0];
        EXPECT_FALSE(request.bOpen);
        EXPECT_EQ(request.strTitle, "Save As");
        EXPECT_EQ(request.strFileName, "Untitled") << "the title, no extension added";
        EXPECT_EQ(request.strFilter, "All Files (*.*)");
    }
    // The document writes no data, so saving only creates an empty file.
    ASSERT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(QFileInfo(target).size(), 0);
    EXPECT_EQ(doc()->stores, 1);
    EXPECT_EQ(doc()->GetPathName(), target.toStdString());
    EXPECT_EQ(doc()->GetTitle(), "Untitled");
    // Entry 0 of the recent-file list is the most recent file.
    EXPECT_EQ((*m_app->GetRecentFileList())[0], target.toStdString());

    // The document's own file is saved again without a dialog (none is answered here).
    ScopedFileDialogAnswer none({});
    command(frame(), ID_FILE_SAVE);
    EXPECT_EQ(doc()->stores, 2);
}

TEST_F(Document, OpenTakesAnyReadableFileAndChangesOnlyTheTitle)
{
    ASSERT_TRUE(start());
    // The file gets known contents so the end of the test can show that opening left them
    // untouched.
    const QString data = tempFile("measured.dat", "0.5\t10\n");
    {
        ScopedFileDialogAnswer dialogs({data.toStdString()});
        command(frame(), ID_FILE_OPEN);
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_TRUE(dialogs.requests()[0].bOpen);
        EXPECT_EQ(dialogs.requests()[0].strFilter, "All Files (*.*)");
    }
    EXPECT_EQ(doc()->loads, 1);
    EXPECT_EQ(doc()->GetTitle(), "measured.dat");
    EXPECT_EQ(frame()->GetWidget()->windowTitle(), QStringLiteral("measured.dat - Testapp"));
    EXPECT_EQ((*m_app->GetRecentFileList())[0], data.toStdString());
    EXPECT_EQ(contents(data), QByteArray("0.5\t10\n"));

    // New reuses the same document, clearing its path and resetting the title.
    command(frame(), ID_FILE_NEW);
    EXPECT_EQ(doc()->GetTitle(), "Untitled");
    EXPECT_EQ(doc()->GetPathName(), "");
    // Three initial updates: one from start(), one from Open and one from New.
    EXPECT_EQ(view()->initialUpdates, 3) << "New and Open reuse the document and update the view";
}

TEST_F(Document, SaveNeverWritesOverAnOpenedFile)
{
    ASSERT_TRUE(start({tempFile("user.dat", "precious").toStdString()}));
    const QString opened = QString::fromStdString(doc()->GetPathName());
    {
        // An empty answer cancels. Save still asks for a name, because the document came from an
        // opened file, and the proposal is that file's full path.
        ScopedFileDialogAnswer cancel({""});
        command(frame(), ID_FILE_SAVE);
        ASSERT_EQ(cancel.requests().size(), 1u) << "Save asks for a name";
        EXPECT_EQ(cancel.requests()[0].strFileName, opened.toStdString());
    }
    EXPECT_EQ(contents(opened), QByteArray("precious"));
    EXPECT_EQ(doc()->stores, 0);

    // Saving a second time under a new name creates an empty copy, leaves the opened file as it
    // was, and makes the copy's name the title.
    const QString copy = m_dir.filePath(QStringLiteral("copy.dat"));
    {
        ScopedFileDialogAnswer saveAs({copy.toStdString()});
        command(frame(), ID_FILE_SAVE);
    }
    EXPECT_EQ(contents(opened), QByteArray("precious"));
    EXPECT_EQ(QFileInfo(copy).size(), 0);
    EXPECT_EQ(doc()->GetTitle(), "copy.dat");
}

TEST_F(Document, FailuresAreReportedAndKeepTitleAndPath)
{
    ASSERT_TRUE(start());
    // The parent folders do not exist, so the path can be neither opened nor created.
    const QString missing = m_dir.filePath(QStringLiteral("no/such/file"));
    // Declared outside the dialog block so it records every message in the test, including the
    // third one from opening a folder.
    ScopedMessageBoxAnswer boxes;
    {
        ScopedFileDialogAnswer dialogs({missing.toStdString(), missing.toStdString()});
        command(frame(), ID_FILE_OPEN);
        command(frame(), ID_FILE_SAVE);
    }
    const std::vector<std::string> expected
        = {"Cannot open the file " + missing.toStdString() + ".",
            "Cannot create the file " + missing.toStdString() + "."};
    EXPECT_EQ(boxes.texts(), expected);
    EXPECT_EQ(doc()->GetTitle(), "Untitled");
    EXPECT_EQ(doc()->GetPathName(), "");
    // A failed Open or Save adds nothing to the recent-file list.
    EXPECT_EQ(m_app->GetRecentFileList()->GetCount(), 0);

    ScopedFileDialogAnswer directory({m_dir.path().toStdString()});
    command(frame(), ID_FILE_OPEN);
    // Only the count is checked here, not the text of the third message.
    EXPECT_EQ(boxes.texts().size(), 3u) << "a folder is no document";
    EXPECT_EQ(doc()->GetTitle(), "Untitled");
}

TEST_F(Document, CancelledDialogsChangeNothing)
{
    ASSERT_TRUE(start());
    ScopedFileDialogAnswer cancel({"", ""});
    command(frame(), ID_FILE_OPEN);
    command(frame(), ID_FILE_SAVE);
    // Two requests show that both dialogs were shown before they were cancelled.
    EXPECT_EQ(cancel.requests().size(), 2u);
    EXPECT_EQ(doc()->loads + doc()->stores, 0);
    EXPECT_EQ(doc()->GetTitle(), "Untitled");
}

// A named pipe would hold open() until another process came; Open and Save refuse it at
// once with their usual messages.
TEST_F(Document, NamedPipesAreRefusedWithoutWaiting)
{
    ASSERT_TRUE(start());
    const std::string pipe = m_dir.filePath(QStringLiteral("pipe")).toStdString();
    // mkfifo returns 0 on success. No process ever opens the other end of the pipe.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ScopedMessageBoxAnswer boxes;
    {
        ScopedFileDialogAnswer dialogs({pipe, pipe});
        command(frame(), ID_FILE_OPEN);
        command(frame(), ID_FILE_SAVE);
    }
    const std::vector<std::string> expected
        = {"Cannot open the file " + pipe + ".", "Cannot create the file " + pipe + "."};
    EXPECT_EQ(boxes.texts(), expected);
    EXPECT_EQ(doc()->loads + doc()->stores, 0);
    EXPECT_EQ(doc()->GetTitle(), "Untitled");
    EXPECT_EQ(m_app->GetRecentFileList()->GetCount(), 0);
}

// A path is the bytes the user gave: a file whose name is not UTF-8 opens from the command
// line, is saved under such a name, and both go into the recent-file list byte for byte; only
// the title that shows is decoded.
TEST_F(Document, NamesThatAreNotUtf8OpenAndSaveByteForByte)
{
    // The folder is taken in its encoded bytes, so appending raw bytes gives the real name on
    // disk.
    const std::string folder = QFile::encodeName(m_dir.path()).toStdString();
    const std::string opened = folder + "/lat\xe9.dat";
    {
        // The file is created with POSIX open on the raw bytes, which a QString could not carry.
        const int fd = ::open(opened.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "kept", 4), 4);
        ::close(fd);
    }
    // Created before start() so that any message raised while opening from the command line is
    // caught; none is expected.
    ScopedMessageBoxAnswer boxes;
    ASSERT_TRUE(start({opened}));
    EXPECT_TRUE(boxes.texts().empty());
    EXPECT_EQ(doc()->GetPathName(), opened);
    // Only the caption is decoded, and the invalid byte shows as U+FFFD.
    EXPECT_EQ(frame()->GetWidget()->windowTitle(), QStringLiteral("lat\uFFFD.dat - Testapp"));

    const std::string saved = folder + "/sav\xe9\xff.dat";
    {
        ScopedFileDialogAnswer saveAs({saved});
        command(frame(), ID_FILE_SAVE);
        ASSERT_EQ(saveAs.requests().size(), 1u);
        EXPECT_EQ(saveAs.requests()[0].strFileName, opened) << "the proposal keeps its bytes";
    }
    struct stat info;
    // stat on the raw bytes proves a file exists under exactly that name.
    ASSERT_EQ(::stat(saved.c_str(), &info), 0) << "no file of that name";
    EXPECT_EQ(info.st_size, 0);
    ASSERT_EQ(::stat(opened.c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 4) << "the opened file is kept";
    EXPECT_EQ(doc()->GetPathName(), saved);
    // The saved name goes to the top of the list, and the opened name moves down to entry 1.
    EXPECT_EQ((*m_app->GetRecentFileList())[0], saved);
    EXPECT_EQ((*m_app->GetRecentFileList())[1], opened);
}

} // namespace
