#include "platform/filename.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

TEST(FileName, AbsolutePathKeepsEveryByteAndDropsDotParts)
{
    struct Case
    {
        std::string path, expected;
    } const cases[] = {
        {"/a/b", "/a/b"},
        {"/a/./b//c/", "/a/b/c"},
        {"/a/b/../c", "/a/c"},
        {"/..", "/"},
        {"/dir/lat\xe9.dat", "/dir/lat\xe9.dat"},
        {"/dir/new\nline.dat", "/dir/new\nline.dat"},
        {"/dir/./-dash.dat", "/dir/-dash.dat"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AfxAbsolutePath(c.path), c.expected);
    }
    const std::string here = QDir::currentPath().toStdString();
    EXPECT_EQ(AfxAbsolutePath("./x\xff.dat"), here + "/x\xff.dat");
    EXPECT_EQ(AfxFileTitle("/dir/lat\xe9.dat"), "lat\xe9.dat");
}

// A file dialog hands back the text it showed; a name that is not UTF-8 comes back with
// U+FFFD in it and is found again by its bytes in its folder.
TEST(FileName, DialogTextFindsTheBytesOfANameThatIsNotUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    const std::string file = folder + "/lat\xe9.dat";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    const QString shown = AfxShownFileName(file);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("lat\uFFFD.dat")));
    EXPECT_EQ(AfxFileNameFromShown(shown), file);
    // A name the user typed in a Save dialog is encoded as it stands.
    EXPECT_EQ(AfxFileNameFromShown(dir.filePath(QStringLiteral("caf\u00e9.dat"))),
        folder + "/caf\xc3\xa9.dat");
    // The proposal of a Save dialog, taken as shown, keeps its own bytes, also for a file
    // that does not exist yet.
    const std::string proposed = folder + "/new\xe9.dat";
    EXPECT_EQ(AfxFileNameFromShown(AfxShownFileName(proposed), proposed), proposed);
}

} // namespace
