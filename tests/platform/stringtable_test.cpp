/*
 * Checks the process-wide string table: a lookup finds a registered entry first, then the
 * framework's built-in text, and otherwise gives an empty string; the formatting helper places its
 * argument into a looked-up string.
 */
#include "platform/commandids.h"
#include "platform/stringtable.h"

#include <gtest/gtest.h>

namespace {

const STRINGTABLE_ENTRY testStrings[] = {
    {900, "Test Title"},
    {AFX_IDS_UNTITLED, "Nameless"}, // a registered string wins over the framework's own
};

TEST(StringTable, RegisteredStringsThenTheFrameworksOwn)
{
    EXPECT_EQ(AfxLoadString(AFX_IDP_PARSE_REAL), "Please enter a number.");
    EXPECT_EQ(AfxLoadString(61713), "Please enter a number.");
    EXPECT_EQ(AfxLoadString(AFX_IDS_UNTITLED), "Untitled");
    // An id that is neither registered nor built in gives the empty string, not an error.
    EXPECT_EQ(AfxLoadString(901), "");

    AfxRegisterStringTable(testStrings);
    EXPECT_EQ(AfxLoadString(900), "Test Title");
    EXPECT_EQ(AfxLoadString(AFX_IDS_UNTITLED), "Nameless");

    // Puts the built-in title text back, so later tests that share the table see "Untitled" again;
    // it is static, like testStrings, so the array lives for the whole run.
    static const STRINGTABLE_ENTRY restore[] = {{AFX_IDS_UNTITLED, "Untitled"}};
    AfxRegisterStringTable(restore);
}

TEST(StringTable, FormatNamesTheFile)
{
    EXPECT_EQ(
        AfxFormatString1(AFX_IDP_FAILED_TO_OPEN_DOC, "/tmp/x"), "Cannot open the file /tmp/x.");
}

} // namespace
