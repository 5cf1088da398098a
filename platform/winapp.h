#pragma once
// The application object: one per program, registered when it is constructed (before the
// QApplication exists), started by AfxWinMain. It keeps the document template, the main
// window, the profile (QSettings) with the recent-file list, the printer settings, and runs
// the shell command that the command line names.

#include "platform/cmdline.h"
#include "platform/cmdtarget.h"

#include <memory>
#include <string>

class CDocTemplate;
class CDocument;
class CPrinterSettings;
class CRecentFileList;
struct PRINTDLG;
class CWnd;
class QSettings;
class QWidget;

class CWinApp : public CCmdTarget
{
public:
    // Without a name the application takes its title from string AFX_IDS_APP_TITLE.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp &) = delete;
    CWinApp &operator=(const CWinApp &) = delete;

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr; // the profile's organisation
    LPCTSTR m_pszProfileName = nullptr; // the profile's application
    CWnd *m_pMainWnd = nullptr;
    int m_nCmdShow; // how the first frame is shown (SW_HIDE when printing from the shell)
    int m_argc = 0;
    char **m_argv = nullptr;
    // The command line whose shell command is being run, else null: printing from the
    // command line finds its printer there.
    CCommandLineInfo *m_pCmdInfo = nullptr;

    virtual BOOL InitInstance();
    // Runs the message loop, then ExitInstance; returns the program's exit code.
    virtual int Run();
    // Writes the profile (unless the shell command removed it); returns the exit code: 1 when
    // start-up failed, else 0.
    virtual int ExitInstance();
    // Start-up, or the job that the command line asked for, failed and the user was told
    // (a file that cannot be opened, a print job that cannot start, unregistering that
    // failed): the program ends with exit status 1.
    void SetStartFailed() { m_bStartFailed = true; }

    void AddDocTemplate(CDocTemplate *pTemplate);
    CDocTemplate *GetDocTemplate() const { return m_pDocTemplate.get(); }
    virtual CDocument *OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    CRecentFileList *GetRecentFileList() const { return m_pRecentFileList.get(); }

    // Handlers that the application's message map names.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    // Asks for a file name through the file-dialog seam; FALSE on Cancel.
    BOOL DoPromptFileName(std::string &fileName, UINT nIDSTitle, BOOL bOpenFileDialog);

    void ParseCommandLine(CCommandLineInfo &rCmdInfo);
    // Runs the shell command; FALSE means the program is to end (failure, or a command such
    // as printing or unregistering that ends the program by design). A failure also sets the
    // exit status (SetStartFailed).
    BOOL ProcessShellCommand(CCommandLineInfo &rCmdInfo);

    // Profile (QSettings below organisation m_pszRegistryKey, application m_pszProfileName).
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    std::string GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = "");
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    // The profile's settings object; a new one for each use, so it always sees the file. Null
    // when the profile's file is there but is not a regular file (a named pipe, a folder):
    // it is left alone, which standard error says once in the run.
    std::unique_ptr<QSettings> OpenProfile() const;
    // Where the profile's file is: $XDG_CONFIG_HOME (else ~/.config), then the registry
    // key's folder, then the profile's name with ".conf", where QSettings keeps it.
    QString ProfilePath() const;

    // Printing (winappprint.cpp). The application's one set of printer settings, made at
    // the first use; it lives for the run and is not saved.
    CPrinterSettings &GetPrinterSettings();
    // The set's device mode, taking the default printer into the set the first time; FALSE
    // when no printer is set up (or none could be taken).
    BOOL GetPrinterDeviceDefaults(PRINTDLG *pPrintDlg);
    // The Print dialog on the set's printer; IDOK or IDCANCEL.
    int DoPrintDialog();
    // File > Print Setup: paper and orientation of the set's printer.
    void OnFilePrintSetup();
    // The window that the printing dialogs and boxes stand over: the main window while it
    // shows, else none.
    QWidget *DialogParent() const;
    // Drops the application's printer settings; the next use starts afresh, as a new run
    // does. Also runs when the QApplication goes, since Qt's printers must go before it.
    static void ReleasePrinterSettings();

    // Commands of the recent-file list reach the application here as well.
    BOOL OnCmdMsg(UINT nID, int nCode, void *pExtra) override;

protected:
    // 3-D dialog controls are the platform's own look on Linux: nothing to enable.
    BOOL Enable3dControlsStatic() { return TRUE; }

    DECLARE_MESSAGE_MAP()

private:
    friend int AfxWinMain(int argc, char **argv);
    // The name given at construction, else the title string, else the program's file name.
    void InitAppName();
    BOOL UnregisterProfile();
    bool SyncProfile(QSettings &settings) const;
    BOOL OpenRecentFile(int nIndex);

    std::string m_strAppName;
    std::string m_strRegistryKey;
    std::unique_ptr<CDocTemplate> m_pDocTemplate;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<CPrinterSettings> m_pPrinterSettings;
    UINT m_nNumPreviewPages = 0;
    bool m_bProfileRemoved = false;
    mutable bool m_bProfileRefusalSaid = false;
    bool m_bStartFailed = false;
};

// The one application object, or null before it is constructed.
CWinApp *AfxGetApp();

// The program's entry: makes the QApplication, runs InitInstance and the message loop,
// and returns the exit code.
int AfxWinMain(int argc, char **argv);

// Dialogs never host embedded foreign controls on Linux: nothing to enable.
inline void AfxEnableControlContainer() { }
