#pragma once
// The command line as the application reads it at start-up: which shell command to run
// (new document, open, print, print to a named printer, unregister) and its names.

#include "platform/types.h"

#include <string>

class CCommandLineInfo
{
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister };

    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;

    virtual ~CCommandLineInfo() = default;

    // Takes one argument: a switch (bFlag, without its prefix) or a name. bLast marks the
    // final argument, after which a file name turns a new document into an open.
    virtual void ParseParam(const char *pszParam, BOOL bFlag, BOOL bLast);

private:
    void ParseParamFlag(const std::string &flag);
    void ParseParamNotFlag(const std::string &name);
    void ParseLast(BOOL bLast);
};

// Feeds every argument after the program name to the record. A "-" starts a switch. On Linux
// an absolute path also starts with "/", so "/" starts a switch only for the switches the
// framework knows; any other "/..." argument is a file name.
void AfxParseCommandLine(CCommandLineInfo &rCmdInfo, int argc, char **argv);
