/*
 * Tests CRecentFileList: newest-first order, the cap on its size, the numbered menu text, and
 * writing and reading the list through a QSettings profile. Every list uses the section "Recent
 * File List", keys from the format "File%d" and a size of 4.
 */
#include "platform/commandids.h"
#include "platform/recentfilelist.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RecentFileList, NewestFirstWithoutDuplicatesAndAtMostItsSize)
{
    CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
    // Trace: /a /b /c gives c b a; the repeated /a moves to the front, giving a c b; /d gives d a
    // c b; /e gives e d a c, and /b drops off the end.
    for (const char *f : {"/a", "/b", "/c", "/a", "/d", "/e"})
        list.Add(f);
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list[0], "/e");
    EXPECT_EQ(list[1], "/d");
    EXPECT_EQ(list[2], "/a");
    EXPECT_EQ(list[3], "/c");
    // A relative name is stored as an absolute path.
    list.Add("relative.txt");
    EXPECT_EQ(list[0].front(), '/') << "entries are absolute paths";
}

TEST(RecentFileList, MenuTextNumbersEntriesAndKeepsAmpersands)
{
    CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
    list.Add("/x/R&D.txt");
    list.Add("/x/b");
    // Entries are numbered from &1, newest first, and an ampersand in a path is doubled so the
    // menu shows it instead of treating it as a mnemonic.
    EXPECT_EQ(list.GetDisplayName(0), "&1 /x/b");
    EXPECT_EQ(list.GetDisplayName(1), "&2 /x/R&&D.txt");
}

TEST(RecentFileList, WritesAndReadsFile1ToFileN)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        // A stale File4 key written beforehand must be removed by WriteList, because the list
        // holds only two entries.
        settings.setValue(QStringLiteral("Recent File List/File4"), QStringLiteral("/stale"));
        CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
        list.Add("/one");
        list.Add("/two");
        // The settings object is destroyed at the end of the scope, which writes it to disk before
        // the second QSettings reads the file.
        list.WriteList(settings);
    }
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(),
        QStringLiteral("/two"));
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File2")).toString(),
        QStringLiteral("/one"));
    EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File4")));

    CRecentFileList read(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
    read.ReadList(settings);
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read[0], "/two");
}

// A path keeps its bytes through the profile, also when they are not UTF-8; a UTF-8 path
// stays readable text in the file.
TEST(RecentFileList, PathsThatAreNotUtf8ComeBackByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.conf"));
    // The first path holds a byte that is not valid UTF-8, the second holds a newline, and the
    // third is valid UTF-8.
    const std::string files[] = {"/d/lat\xe9.dat", "/d/new\nline.dat", "/d/caf\xc3\xa9 x.dat"};
    {
        QSettings settings(path, QSettings::IniFormat);
        CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
        for (const std::string &file : files)
            list.Add(file);
        list.WriteList(settings);
    }
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(),
        QStringLiteral("/d/caf\u00e9 x.dat"));
    CRecentFileList read(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
    read.ReadList(settings);
    ASSERT_EQ(read.GetCount(), 3);
    // ReadList returns the entries newest first, the reverse of the order they were added.
    EXPECT_EQ(read[0], files[2]);
    EXPECT_EQ(read[1], files[1]);
    EXPECT_EQ(read[2], files[0]);
}

} // namespace
