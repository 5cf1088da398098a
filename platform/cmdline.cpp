/*
 * Parses the program's arguments into a CCommandLineInfo. AfxParseCommandLine decides whether each
 * argument is a switch or a name and strips the switch prefix. ParseParam sends the argument to
 * ParseParamFlag or ParseParamNotFlag. ParseLast then turns FileNew into FileOpen after the final
 * argument.
 */
#include "platform/cmdline.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
bool equalsIgnoringCase(const std::string &a, const char *b)
{
    const std::size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    return std::equal(a.begin(), a.end(), b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x))
            == std::tolower(static_cast<unsigned char>(y));
    });
}

bool isKnownSwitch(const std::string &name)
{
    // "p", "pt" and "dde" match case-sensitively, and the four words match in any case. So
    // "/EMBEDDING" is a switch, while "/P" is a file name.
    if (name == "p" || name == "pt" || name == "dde")
        return true;
    for (const char *word : {"Unregister", "Unregserver", "Embedding", "Automation"})
        if (equalsIgnoringCase(name, word))
            return true;
    return false;
}
} // namespace

void CCommandLineInfo::ParseParam(const char *pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const std::string &flag)
{
    // An unrecognised switch falls through every branch and changes nothing.
    if (flag == "pt")
        m_nShellCommand = FilePrintTo;
    else if (flag == "p")
        m_nShellCommand = FilePrint;
    else if (flag == "dde")
        m_nShellCommand = FileDDE;
    else if (equalsIgnoringCase(flag, "Unregister") || equalsIgnoringCase(flag, "Unregserver"))
        m_nShellCommand = AppUnregister;
    else if (equalsIgnoringCase(flag, "Embedding"))
        m_bRunEmbedded = TRUE;
    else if (equalsIgnoringCase(flag, "Automation"))
        m_bRunAutomated = TRUE;
}

void CCommandLineInfo::ParseParamNotFlag(const std::string &name)
{
    // The first name is the file. Only under FilePrintTo do the next three names fill the printer,
    // driver and port. Any further names are dropped: "-pt a.txt lp drv port x" ignores x.
    if (m_strFileName.empty())
        m_strFileName = name;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.empty())
        m_strPrinterName = name;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.empty())
        m_strDriverName = name;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.empty())
        m_strPortName = name;
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    // Only FileNew is promoted, so "-p a.txt" stays FilePrint.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
}

void AfxParseCommandLine(CCommandLineInfo &rCmdInfo, int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const bool last = i + 1 == argc;
        // A lone "-" is a switch with an empty name, which matches nothing.
        const bool isSwitch
            = arg[0] == '-' || (arg[0] == '/' && isKnownSwitch(std::string(arg + 1)));
        rCmdInfo.ParseParam(isSwitch ? arg + 1 : arg, isSwitch, last);
    }
}
