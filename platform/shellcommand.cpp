// The command line at start-up: parsing it and running the shell command it names.
#include "platform/commandids.h"
#include "platform/msgbox.h"
#include "platform/stringtable.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

void CWinApp::ParseCommandLine(CCommandLineInfo &rCmdInfo)
{
    AfxParseCommandLine(rCmdInfo, m_argc, m_argv);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo &rCmdInfo)
{
    m_bStartFailed = false;
    BOOL bResult = FALSE;
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
    case CCommandLineInfo::FileDDE:
        // Linux has no DDE conversation to wait for: "dde" starts as a plain start, so the
        // program never goes on without the main window it is about to show.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr))
            OnFileNew();
        bResult = m_pMainWnd != nullptr;
        break;

    case CCommandLineInfo::FileOpen:
        bResult = OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr;
        break;

    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // The frame stays hidden; the document is printed without the Print dialog, then
        // the program ends. The view reads the printer of "pt" from the command line, and
        // says there when the job failed.
        m_nCmdShow = SW_HIDE;
        if (!OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) || !m_pMainWnd) {
            SetStartFailed();
            return FALSE;
        }
        m_pCmdInfo = &rCmdInfo;
        m_pMainWnd->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(ID_FILE_PRINT_DIRECT), 0), 0);
        m_pCmdInfo = nullptr;
        return FALSE;

    case CCommandLineInfo::AppUnregister: {
        const BOOL removed = UnregisterProfile();
        // The program ends without writing the profile it has just removed.
        m_bProfileRemoved = true;
        if (!rCmdInfo.m_bRunEmbedded)
            AfxMessageBox(
                AfxLoadString(removed ? AFX_IDP_UNREG_DONE : AFX_IDP_UNREG_FAILURE).c_str(), MB_OK);
        if (!removed)
            SetStartFailed();
        return FALSE;
    }
    }
    if (!bResult)
        SetStartFailed();
    return bResult;
}
