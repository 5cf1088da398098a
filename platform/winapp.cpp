/*
 * Keeps one application object reachable through a global pointer, which the constructor sets and
 * the destructor clears, and implements its name, document opening, recent-file commands and exit.
 * New, Open and the recent-file entries all go through OpenDocumentFile to the one document
 * template; without a template nothing opens. Recent-file commands are answered in OnCmdMsg only
 * after the message map has declined them. ExitInstance writes the profile unless it was removed,
 * and turns m_bStartFailed into the exit code.
 */
#include "platform/winapp.h"

#include "platform/commandids.h"
#include "platform/doctemplate.h"
#include "platform/filedialog.h"
#include "platform/printersettings.h"
#include "platform/recentfilelist.h"
#include "platform/stringtable.h"
#include "platform/wnd.h"

#include <QFileInfo>

namespace {
CWinApp *g_pApp = nullptr;
} // namespace

CWinApp *AfxGetApp()
{
    return g_pApp;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

// Constructed before the QApplication exists (a global): no Qt object may be made here.
CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_nCmdShow(SW_SHOWNORMAL)
{
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName.c_str();
    }
    // The most recently constructed object is the one that AfxGetApp returns.
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    // The pointer is cleared only while it still names this object, so destroying another instance
    // leaves the registered one in place.
    if (g_pApp == this)
        g_pApp = nullptr;
}

void CWinApp::InitAppName()
{
    if (m_strAppName.empty())
        m_strAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    // Last fallback: for argv[0] "/usr/bin/editor.bin", completeBaseName gives "editor".
    if (m_strAppName.empty() && m_argc > 0 && m_argv && m_argv[0])
        m_strAppName
            = QFileInfo(QString::fromLocal8Bit(m_argv[0])).completeBaseName().toStdString();
    // m_pszAppName points into m_strAppName, so it must be set again after the string changes.
    m_pszAppName = m_strAppName.c_str();
    if (m_pszRegistryKey)
        m_pszProfileName = m_pszAppName;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

void CWinApp::AddDocTemplate(CDocTemplate *pTemplate)
{
    // Only one template is kept; adding another deletes the previous one.
    m_pDocTemplate.reset(pTemplate);
}

CDocument *CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList && lpszPathName)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnFileNew()
{
    if (m_pDocTemplate)
        m_pDocTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    std::string fileName;
    if (DoPromptFileName(fileName, AFX_IDS_OPENFILE, TRUE))
        OpenDocumentFile(fileName.c_str());
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::DoPromptFileName(std::string &fileName, UINT nIDSTitle, BOOL bOpenFileDialog)
{
    const FileDialogRequest request {bOpenFileDialog != FALSE, AfxLoadString(nIDSTitle), fileName,
        AfxLoadString(AFX_IDS_ALLFILTER)};
    std::string chosen;
    // The dialog stands over the main window's widget, or over no window when there is no main
    // window.
    if (!AfxPromptFileName(m_pMainWnd ? m_pMainWnd->GetWidget() : nullptr, request, chosen))
        return FALSE;
    // fileName changes only on OK; on Cancel the caller keeps its suggested name.
    fileName = chosen;
    return TRUE;
}

BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, void *pExtra)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    // Each entry of the recent-file list is a command while the entry exists.
    if (!m_pRecentFileList || nID < m_pRecentFileList->GetFirstCommand())
        return FALSE;
    // With first command F, nID F+2 gives index 2, which is valid only while the list holds more
    // than 2 entries.
    const int index = int(nID - m_pRecentFileList->GetFirstCommand());
    if (index >= m_pRecentFileList->GetCount())
        return FALSE;
    // A probe learns that the entry exists without opening anything.
    if (nCode == CN_PROBE_COMMAND)
        return TRUE;
    if (nCode != CN_COMMAND)
        return FALSE;
    OpenRecentFile(index);
    return TRUE;
}

BOOL CWinApp::OpenRecentFile(int nIndex)
{
    // The path is copied first, because opening can reorder or shorten the list.
    const std::string path = (*m_pRecentFileList)[nIndex];
    // After a failed open, the entry is removed only if the same path is still at nIndex.
    if (OpenDocumentFile(path.c_str()))
        return TRUE;
    // The file is gone or unreadable (the user has been told): it leaves the list.
    if (nIndex < m_pRecentFileList->GetCount() && (*m_pRecentFileList)[nIndex] == path)
        m_pRecentFileList->Remove(nIndex);
    return FALSE;
}

int CWinApp::ExitInstance()
{
    if (!m_bProfileRemoved)
        SaveStdProfileSettings();
    return m_bStartFailed ? 1 : 0;
}
