#include "app/Velkonar.h"

#include "app/AboutDlg.h"
#include "app/MainFrm.h"
#include "app/VelkonarDoc.h"
#include "grid/xypairs.h"
#include "platform/doctemplate.h"
#include "plot/VelkonarView.h"
#include "res/resource.h"

namespace {
constexpr char kRegistryKey[] = "Local AppWizard-Generated Applications";
constexpr UINT kRecentFiles = 4;
} // namespace

BEGIN_MESSAGE_MAP(CVelkonarApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

// No name: the framework takes the application title "Velkonar" from the string table.
CVelkonarApp::CVelkonarApp() = default;

CVelkonarApp::~CVelkonarApp() = default;

BOOL CVelkonarApp::InitInstance()
{
    // The grid's class exists before any dialog can create a points grid.
    CXYPairs::RegisterWndClass(nullptr);
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(kRecentFiles);

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CVelkonarDoc),
        RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CVelkonarView)));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    // A shell command that made no window leaves nothing to show.
    if (m_pMainWnd == nullptr)
        return FALSE;

    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

void CVelkonarApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
