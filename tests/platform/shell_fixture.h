#pragma once
// A small application of our own on the layer's shell: a document, a view and a frame with
// status bar and toolbar, joined by a single-document template under resource 910, and an
// application whose start-up follows the usual steps. Tests start it with a command line,
// answer its file dialogs and message boxes, and look at what it made.

#include "platform/accelerators.h"
#include "platform/commandids.h"
#include "platform/doctemplate.h"
#include "platform/document.h"
#include "platform/filedialog.h"
#include "platform/frame.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "platform/view.h"
#include "platform/winapp.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

constexpr UINT IDR_TESTFRAME = 910;
constexpr UINT ID_VIEW_ONLY = 33001; // handled by the view
constexpr UINT ID_DOC_ONLY = 33002; // handled by the document
constexpr UINT ID_FRAME_ONLY = 33003; // handled by the frame, which also checks it
constexpr UINT ID_APP_ONLY = 33004; // handled by the application
constexpr UINT ID_VIEW_FRAME = 33005; // handled by the view and the frame
constexpr UINT ID_NOBODY = 33006; // no handler anywhere
constexpr char kRegistryKey[] = "Local AppWizard-Generated Applications";

// Which handlers ran, in order ("view:33001", "frame:33005", ...).
extern std::vector<std::string> g_handled;

class CTestDoc : public CDocument
{
    DECLARE_DYNCREATE(CTestDoc)
public:
    int loads = 0;
    int stores = 0;
    void Serialize(CArchive &ar) override;

protected:
    CTestDoc() = default;
    void OnDocOnly();
    DECLARE_MESSAGE_MAP()
};

class CTestView : public CView
{
    DECLARE_DYNCREATE(CTestView)
public:
    int draws = 0;
    int initialUpdates = 0;
    CSize windowExt;
    CSize viewportExt;
    void OnDraw(CDC *pDC) override;
    void OnInitialUpdate() override;

protected:
    CTestView() = default;
    void OnViewOnly();
    void OnViewFrame();
    DECLARE_MESSAGE_MAP()
};

class CTestFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CTestFrame)
public:
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    bool m_bChecked = true;
    static bool s_failToolBar; // the next frame fails to load its toolbar

protected:
    CTestFrame() = default;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnFrameOnly();
    void OnUpdateFrameOnly(CCmdUI *pCmdUI);
    void OnViewFrame();
    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp
{
public:
    BOOL InitInstance() override;

protected:
    void OnAppOnly();
    DECLARE_MESSAGE_MAP()
};

// Answers the file dialogs of a test: each answer in turn (an empty path is Cancel), and
// keeps the requests.
class ScopedFileDialogAnswer
{
public:
    explicit ScopedFileDialogAnswer(std::vector<std::string> answers);
    ~ScopedFileDialogAnswer();
    ScopedFileDialogAnswer(const ScopedFileDialogAnswer &) = delete;
    ScopedFileDialogAnswer &operator=(const ScopedFileDialogAnswer &) = delete;
    const std::vector<FileDialogRequest> &requests() const { return m_requests; }

private:
    std::vector<std::string> m_answers;
    std::vector<FileDialogRequest> m_requests;
};

// Each test gets its own profile folder and its own application object.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Constructs the application and runs its start-up with these arguments.
    BOOL start(std::vector<std::string> args = {});
    // The end of a run: the frame goes, the application writes its profile.
    void exitApp();
    CTestFrame *frame() const;
    CTestView *view() const;
    CTestDoc *doc() const;
    QString profilePath() const;
    QString tempFile(const char *name, const QByteArray &content) const;

    QTemporaryDir m_dir;
    std::unique_ptr<CTestApp> m_app;
    std::vector<std::string> m_args;
    std::vector<char *> m_argv;
};
