/*
 * Table-tests AfxParseCommandLine: each row gives the arguments after the program name and the
 * shell command, file, printer, driver, port and embedding flag that CCommandLineInfo must hold
 * afterwards. The rows show that switches may start with / or -, that "p", "pt" and "dde" match
 * only in lower case while "Unregister" and "Embedding" match in any case, that a /-word it does
 * not know is kept as a file name while an unknown - switch is dropped, and that only the first
 * name becomes the file.
 */
#include "platform/cmdline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One expected outcome; printer, driver and port are only filled by /pt, so most rows leave them
// empty.
struct Case
{
    std::vector<const char *> args; // after the program name
    CCommandLineInfo::ShellCommand command;
    const char *file;
    const char *printer;
    const char *driver;
    const char *port;
    BOOL embedded;
};

CCommandLineInfo parse(std::vector<const char *> args)
{
    // The parser gets argv as main would, program name first, so the rows list only what follows
    // it.
    args.insert(args.begin(), "velkonar");
    CCommandLineInfo info;
    // AfxParseCommandLine takes char **; the vector holds the string literals as const char *.
    AfxParseCommandLine(info, int(args.size()), const_cast<char **>(args.data()));
    return info;
}

TEST(CommandLine, SwitchesAndNames)
{
    using C = CCommandLineInfo;
    const Case cases[] = {
        {{}, C::FileNew, "", "", "", "", FALSE},
        {{"data.txt"}, C::FileOpen, "data.txt", "", "", "", FALSE},
        // An absolute path starts with "/" and still names a file.
        {{"/home/u/data.txt"}, C::FileOpen, "/home/u/data.txt", "", "", "", FALSE},
        {{"/P"}, C::FileOpen, "/P", "", "", "", FALSE}, // "p" is matched with case
        {{"/p", "f"}, C::FilePrint, "f", "", "", "", FALSE},
        {{"-p", "f"}, C::FilePrint, "f", "", "", "", FALSE},
        {{"f", "/p"}, C::FilePrint, "f", "", "", "", FALSE},
        {{"/pt", "f", "lp", "drv", "port"}, C::FilePrintTo, "f", "lp", "drv", "port", FALSE},
        {{"/dde"}, C::FileDDE, "", "", "", "", FALSE},
        {{"/DDE"}, C::FileOpen, "/DDE", "", "", "", FALSE},
        {{"/Unregister"}, C::AppUnregister, "", "", "", "", FALSE},
        {{"/unregserver"}, C::AppUnregister, "", "", "", "", FALSE},
        {{"-UNREGISTER", "/embedding"}, C::AppUnregister, "", "", "", "", TRUE},
        {{"/Embedding"}, C::FileNew, "", "", "", "", TRUE},
        {{"/automation"}, C::FileNew, "", "", "", "", FALSE},
        {{"-x", "f"}, C::FileOpen, "f", "", "", "", FALSE}, // unknown switch ignored
        {{"/x"}, C::FileOpen, "/x", "", "", "", FALSE},
        {{"a", "b"}, C::FileOpen, "a", "", "", "", FALSE}, // the first name is the file
    };
    for (const Case &c : cases) {
        // The arguments joined with spaces label each row in failure output.
        std::string line;
        for (const char *a : c.args)
            line += std::string(a) + ' ';
        SCOPED_TRACE(line);
        const CCommandLineInfo info = parse(c.args);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_strFileName, c.file);
        EXPECT_EQ(info.m_strPrinterName, c.printer);
        EXPECT_EQ(info.m_strDriverName, c.driver);
        EXPECT_EQ(info.m_strPortName, c.port);
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded);
    }
    // The table has no automation column, so /Automation's flag is checked here; the lower-case
    // row above only shows that it leaves the command at FileNew and embedding off.
    EXPECT_TRUE(parse({"/Automation"}).m_bRunAutomated);
}

} // namespace
