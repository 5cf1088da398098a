/*
 * Shared test shell: a document, view, frame and application whose command handlers append
 * "who:id" to g_handled, plus the string, toolbar, menu and accelerator tables registered under
 * IDR_TESTFRAME. ShellTest::SetUp points every profile into the test's temporary folder and resets
 * the shared state. start() builds the application from given arguments, and TearDown destroys the
 * main window before the application. ScopedFileDialogAnswer replaces the file dialog with answers
 * given in order for as long as it lives.
 */
#include "shell_fixture.h"

#include "platform/archive.h"
#include "platform/dc.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/stringtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

// Holds handler calls in the order they happened; SetUp clears it for each test.
std::vector<std::string> g_handled;
// When set, OnCreate loads toolbar id 911 instead of IDR_TESTFRAME, so that frame creation fails;
// SetUp resets it.
bool CTestFrame::s_failToolBar = false;

namespace {
void handled(const char *who, UINT nID)
{
    g_handled.push_back(std::string(who) + ":" + std::to_string(nID));
}

// Command entries hold a prompt and, after a newline, a tooltip; ID_DOC_ONLY has only the prompt.
const STRINGTABLE_ENTRY testStrings[] = {
    {IDR_TESTFRAME, "Testapp\n\nTestdoc\n\n\nTestapp.Document\nTest Document"},
    {AFX_IDS_APP_TITLE, "Testapp"},
    {ID_VIEW_ONLY, "Runs the view's command\nView command"},
    {ID_DOC_ONLY, "Runs the document's command"},
};

// The 0 item is a separator, and ID_NOBODY is an item that no class here handles.
const UINT toolbarItems[] = {ID_VIEW_ONLY, 0, ID_DOC_ONLY, ID_NOBODY};
// The 4 must match the number of entries in toolbarItems.
const TOOLBARDEF toolbar = {1, 24, 24, toolbarItems, 4};

const MENUITEMDEF fileItems[] = {
    {nullptr, 0, MF_SEPARATOR},
    {"&Document\tCtrl+D", ID_DOC_ONLY, MF_STRING},
    {nullptr, 0, MF_SEPARATOR},
    {"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
    {nullptr, 0, MF_SEPARATOR},
    {"E&xit", ID_APP_EXIT, MF_STRING},
};
const MENUITEMDEF viewItems[] = {
    {"&Frame Item", ID_FRAME_ONLY, MF_STRING},
    {"&Nobody", ID_NOBODY, MF_STRING},
    {"&Application", ID_APP_ONLY, MF_STRING},
};
// The counts 6 and 3 must match fileItems and viewItems.
const MENUPOPUPDEF popups[] = {{"&File", fileItems, 6}, {"&View", viewItems, 3}};
const MENUDEF menu = {popups, 2};

const ACCEL accelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_VIEW_ONLY},
    {FVIRTKEY | FALT, VK_BACK, ID_NOBODY},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
};
// The 6 must match the number of entries in accelerators.
const ACCELTABLEDEF acceleratorTable = {accelerators, 6};

// Called from every SetUp, so each test finds the tables registered.
void registerTestResources()
{
    AfxRegisterStringTable(testStrings);
    AfxRegisterResource(IDR_TESTFRAME, &toolbar);
    AfxRegisterResource(IDR_TESTFRAME, &menu);
    AfxRegisterResource(IDR_TESTFRAME, &acceleratorTable);
}
} // namespace

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
ON_COMMAND(ID_DOC_ONLY, OnDocOnly)
END_MESSAGE_MAP()

void CTestDoc::Serialize(CArchive &ar)
{
    // Serialize only counts stores and loads and writes nothing, so tests can see which direction
    // ran.
    if (ar.IsStoring())
        ++stores;
    else
        ++loads;
}
void CTestDoc::OnDocOnly()
{
    handled("doc", ID_DOC_ONLY);
}

IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
ON_COMMAND(ID_VIEW_ONLY, OnViewOnly)
ON_COMMAND(ID_VIEW_FRAME, OnViewFrame)
END_MESSAGE_MAP()

void CTestView::OnDraw(CDC *pDC)
{
    // The extents are recorded after MM_HIMETRIC is set, so tests see what that mapping mode gives
    // on this surface.
    ++draws;
    pDC->SetMapMode(MM_HIMETRIC);
    windowExt = pDC->GetWindowExt();
    viewportExt = pDC->GetViewportExt();
    // As the tool's paint does: the panes are written, with immediate update, while painting.
    if (auto *frame = static_cast<CTestFrame *>(GetParentFrame()))
        frame->m_wndStatusBar.SetPaneText(0, ("draw " + std::to_string(draws)).c_str(), TRUE);
}
void CTestView::OnInitialUpdate()
{
    ++initialUpdates;
    CView::OnInitialUpdate();
}
void CTestView::OnViewOnly()
{
    handled("view", ID_VIEW_ONLY);
}
void CTestView::OnViewFrame()
{
    handled("view", ID_VIEW_FRAME);
}

IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_FRAME_ONLY, OnFrameOnly)
ON_UPDATE_COMMAND_UI(ID_FRAME_ONLY, OnUpdateFrameOnly)
ON_COMMAND(ID_VIEW_FRAME, OnViewFrame)
END_MESSAGE_MAP()

// The creation the tool's frame makes: status bar, then the view, then the toolbar.
int CTestFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Six panes with ids 0 to 5, each given a width of 125.
    static const UINT indicators[] = {0, 1, 2, 3, 4, 5};
    m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR);
    m_wndStatusBar.SetIndicators(indicators, 6);
    for (int i = 0; i < 6; ++i)
        m_wndStatusBar.SetPaneInfo(i, 1, SBPS_NORMAL, 125);
    // The status bar is made before CFrameWnd::OnCreate creates the view, and the toolbar after;
    // returning -1 makes the frame's creation fail.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const UINT toolBarId = s_failToolBar ? 911 : IDR_TESTFRAME;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
            WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY
                | CBRS_SIZE_DYNAMIC)
        || !m_wndToolBar.LoadToolBar(toolBarId))
        return -1;
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    // The toolbar must allow docking, and the frame must enable docking, before DockControlBar can
    // place it.
    DockControlBar(&m_wndToolBar);
    return 0;
}
void CTestFrame::OnFrameOnly()
{
    handled("frame", ID_FRAME_ONLY);
}
void CTestFrame::OnUpdateFrameOnly(CCmdUI *pCmdUI)
{
    // The check mark follows m_bChecked each time the command UI is updated.
    pCmdUI->SetCheck(m_bChecked ? 1 : 0);
}
void CTestFrame::OnViewFrame()
{
    handled("frame", ID_VIEW_FRAME);
}

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
ON_COMMAND(ID_APP_ONLY, OnAppOnly)
END_MESSAGE_MAP()

BOOL CTestApp::InitInstance()
{
    SetRegistryKey(kRegistryKey);
    // Loads up to 4 recent files from the profile set by SetRegistryKey.
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDoc),
        RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CTestView)));
    CCommandLineInfo cmdInfo;
    // Reads the m_argc and m_argv that start() set.
    ParseCommandLine(cmdInfo);
    // If the shell command fails, the function returns before any main window is shown.
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}
void CTestApp::OnAppOnly()
{
    handled("app", ID_APP_ONLY);
}

ScopedFileDialogAnswer::ScopedFileDialogAnswer(std::vector<std::string> answers)
    : m_answers(std::move(answers))
{
    // Each request takes the next answer in order; an empty answer acts as Cancel, and a request
    // beyond the last answer fails the test.
    AfxSetFileDialogHook([this](const FileDialogRequest &request, std::string &path) {
        m_requests.push_back(request);
        if (m_requests.size() > m_answers.size()) {
            ADD_FAILURE() << "unexpected file dialog: " << request.strTitle;
            return false;
        }
        path = m_answers[m_requests.size() - 1];
        return !path.empty();
    });
}

ScopedFileDialogAnswer::~ScopedFileDialogAnswer()
{
    // Removing the hook keeps later dialogs from calling into this object after it is destroyed.
    AfxSetFileDialogHook({});
}

void ShellTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // Profiles of this test live in its own folder, never in the user's.
    QSettings::setPath(
        QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
    QSettings::setPath(
        QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
    // XDG_CONFIG_HOME is redirected as well, so that config files looked up through it also stay
    // inside the test folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    registerTestResources();
    g_handled.clear();
    CTestFrame::s_failToolBar = false;
}

void ShellTest::TearDown()
{
    // The main window is destroyed while the application object still exists.
    if (m_app && m_app->m_pMainWnd)
        m_app->m_pMainWnd->DestroyWindow();
    m_app.reset();
    // Deferred deletions are processed so that no widget from this test outlives it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BOOL ShellTest::start(std::vector<std::string> args)
{
    m_args = std::move(args);
    // The program name becomes argv[0].
    m_args.insert(m_args.begin(), "testapp");
    m_argv.clear();
    // m_argv points into m_args's strings, so m_args must not change while the application uses
    // them; the list ends with a null pointer.
    for (std::string &arg : m_args)
        m_argv.push_back(arg.data());
    m_argv.push_back(nullptr);
    m_app = std::make_unique<CTestApp>();
    m_app->m_argc = int(m_args.size());
    m_app->m_argv = m_argv.data();
    return m_app->InitInstance();
}

void ShellTest::exitApp()
{
    // Closing goes through WM_CLOSE first, then ExitInstance runs even when there is no main
    // window.
    if (m_app->m_pMainWnd)
        m_app->m_pMainWnd->SendMessage(WM_CLOSE);
    m_app->ExitInstance();
}

CTestFrame *ShellTest::frame() const
{
    // The main window is assumed to be a CTestFrame; the cast does not check this.
    return m_app ? static_cast<CTestFrame *>(m_app->m_pMainWnd) : nullptr;
}
CTestView *ShellTest::view() const
{
    return frame() ? static_cast<CTestView *>(frame()->GetActiveView()) : nullptr;
}
CTestDoc *ShellTest::doc() const
{
    return view() ? static_cast<CTestDoc *>(view()->GetDocument()) : nullptr;
}

QString ShellTest::profilePath() const
{
    // Gives config/<kRegistryKey>/Testapp.conf inside the test folder.
    return m_dir.filePath(
        QStringLiteral("config/%1/Testapp.conf").arg(QLatin1String(kRegistryKey)));
}

QString ShellTest::tempFile(const char *name, const QByteArray &content) const
{
    const QString path = m_dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    // If the file cannot be opened, the path is still returned, but the file may be missing.
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}
