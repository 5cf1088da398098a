#include "app/MainFrm.h"

#include "params/SharedState.h"
#include "platform/statusbar.h"
#include "res/resource.h"

namespace {

// The indicator list only makes six panes: none of these ids has a string, and no pane has
// id 0, so the idle text and the command prompts are shown nowhere.
const UINT kIndicators[] = {0, 1, 2, 3, 4, 5};
constexpr int kPaneCount = 6;
constexpr UINT kPaneId = 1;
constexpr int kPaneWidth = 125; // pixels

} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_VIEW_PARAMETER_BOX, OnParameterBox)
ON_UPDATE_COMMAND_UI(ID_VIEW_PARAMETER_BOX, OnUpdateParameterBox)
END_MESSAGE_MAP()

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT &cs)
{
    return CFrameWnd::PreCreateWindow(cs);
}

// The status bar first, then the view (the base frame's creation), then the toolbar.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    g_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR);
    g_wndStatusBar.SetIndicators(kIndicators, kPaneCount);
    for (int i = 0; i < kPaneCount; ++i)
        g_wndStatusBar.SetPaneInfo(i, kPaneId, SBPS_NORMAL, kPaneWidth);

    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;

    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
            WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY
                | CBRS_SIZE_DYNAMIC)
        || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        TRACE("Failed to create toolbar\n");
        return -1;
    }

    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}
