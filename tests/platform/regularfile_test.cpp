/*
 * Tests AfxOpenRegularFile, which opens a QFile on a path only when that path is a regular file,
 * and leaves the QFile closed otherwise. The fixture creates FIFOs and regular files inside a
 * temporary folder, and each test checks that opening either succeeds or is refused without
 * blocking.
 */
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class RegularFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::string path(const char *name) const
    {
        return m_dir.filePath(QLatin1String(name)).toStdString();
    }

    std::string fifo(const char *name) const
    {
        const std::string p = path(name);
        // EXPECT is used instead of ASSERT because gtest allows ASSERT only in functions that
        // return void.
        EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
        return p;
    }

    std::string regular(const char *name, const QByteArray &content) const
    {
        QFile file(QString::fromStdString(path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The QFile closes when it goes out of scope, which flushes the content before the path is
        // used.
        return path(name);
    }

    QTemporaryDir m_dir;
};

// Every one of these would block open() for good, or is no document: each is refused at
// once (the test's time limit catches a wait).
TEST_F(RegularFile, AnythingButARegularFileIsRefusedWithoutWaiting)
{
    const std::string pipe = fifo("pipe");
    struct Case
    {
        const char *name;
        std::string path;
        bool bWrite;
    };
    // Cases cover both directions for each kind of path, since opening a FIFO for reading and for
    // writing blocks on different conditions.
    const Case cases[] = {
        {"pipe without a writer, read", pipe, false},
        {"pipe without a reader, write", pipe, true},
        {"character device, read", "/dev/null", false},
        {"character device, write", "/dev/null", true},
        {"folder, read", m_dir.path().toStdString(), false},
        {"folder, write", m_dir.path().toStdString(), true},
        {"missing, read", path("missing"), false},
        {"missing folder, write", path("no/such/file"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file;
        EXPECT_FALSE(AfxOpenRegularFile(file, c.path, c.bWrite));
        // A refused open must not leave the QFile open.
        EXPECT_FALSE(file.isOpen());
    }
}

TEST_F(RegularFile, APipeWithAReaderGetsNothingWritten)
{
    const std::string pipe = fifo("pipe");
    // O_NONBLOCK lets the read end open without a writer, so a reader exists and an ordinary write
    // open would succeed; the call must still be refused.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    QFile file;
    EXPECT_FALSE(AfxOpenRegularFile(file, pipe, true));
    char byte = 0;
    // A read that returns 0 means end of file, so no writer put bytes into the pipe.
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "the reader sees the end, no data";
    ::close(reader);
}

TEST_F(RegularFile, RegularFilesOpenForReadingAndAreCreatedOrEmptiedForWriting)
{
    const std::string data = regular("data.txt", "0.5\t10\n");
    {
        QFile file;
        ASSERT_TRUE(AfxOpenRegularFile(file, data, false));
        EXPECT_EQ(file.readAll(), QByteArray("0.5\t10\n"));
    }
    {
        QFile file;
        // Opening for writing empties an existing file, so writing "x" leaves exactly "x".
        ASSERT_TRUE(AfxOpenRegularFile(file, data, true));
        EXPECT_EQ(file.write("x"), 1);
    }
    QFile back(QString::fromStdString(data));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("x"));

    const std::string created = path("new.txt");
    QFile file;
    // A path that does not exist is created when opened for writing.
    ASSERT_TRUE(AfxOpenRegularFile(file, created, true));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(created)));
}

} // namespace
