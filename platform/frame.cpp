#include "platform/frame.h"

#include "platform/accelerators.h"
#include "platform/commandids.h"
#include "platform/controlbar.h"
#include "platform/document.h"
#include "platform/framewidget.h"
#include "platform/menu.h"
#include "platform/stringtable.h"
#include "platform/view.h"
#include "platform/winapp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QToolBar>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
QMainWindow *mainWindowOf(const CWnd *pWnd)
{
    return qobject_cast<QMainWindow *>(pWnd ? pWnd->GetWidget() : nullptr);
}

Qt::ToolBarArea toolBarArea(DWORD dwStyle)
{
    if (dwStyle & CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    if (dwStyle & CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if (dwStyle & CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}
} // namespace

BOOL CFrameWnd::LoadFrame(
    UINT nIDResource, DWORD dwDefaultStyle, CWnd *pParentWnd, CCreateContext *pContext)
{
    const std::string templateString = AfxLoadString(nIDResource);
    m_strTitle = templateString.substr(0, templateString.find('\n'));
    m_dwFrameStyle = dwDefaultStyle;

    auto *widget = new FrameWidget;
    const QIcon icon(QStringLiteral(":/res/icons/%1.xpm").arg(nIDResource));
    if (!icon.availableSizes().isEmpty())
        widget->setWindowIcon(icon);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        widget->resize(screen->availableSize() * 3 / 4);

    const CRect useDefault(CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
    // A failed creation destroys the window, and with it this self-deleting object.
    if (!Create(nullptr, m_strTitle.c_str(), dwDefaultStyle, useDefault, pParentWnd, 0, pContext,
            widget))
        return FALSE;
    widget->setWindow(m_hWnd);
    if (QMenuBar *menuBar = AfxCreateMenuBar(nIDResource, this))
        widget->setMenuBar(menuBar);
    AfxInstallAccelerators(nIDResource, this);
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT &cs)
{
    return CWnd::PreCreateWindow(cs);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    auto *pContext = static_cast<CCreateContext *>(lpCreateStruct->lpCreateParams);
    if (!OnCreateClient(lpCreateStruct, pContext)) {
        TRACE("Failed to create client pane/view for frame.\n");
        return -1;
    }
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext *pContext)
{
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd *CFrameWnd::CreateView(CCreateContext *pContext, UINT nID)
{
    const CRuntimeClass *viewClass = pContext->m_pNewViewClass;
    if (!viewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd))) {
        TRACE("Error: view class %s is not a window\n", viewClass->m_lpszClassName);
        return nullptr;
    }
    CObject *object = viewClass->CreateObject();
    if (!object) {
        TRACE("Error: could not create view of class %s\n", viewClass->m_lpszClassName);
        return nullptr;
    }
    auto *pView = static_cast<CWnd *>(object);
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, nID, pContext)) {
        // A view whose window was made and destroyed has deleted itself already.
        TRACE("Warning: could not create view for frame\n");
        return nullptr;
    }
    if (QMainWindow *frame = mainWindowOf(this))
        frame->setCentralWidget(pView->GetWidget());
    if (!GetActiveView() && pView->IsKindOf(RUNTIME_CLASS(CView)))
        SetActiveView(static_cast<CView *>(pView));
    return pView;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar *pBar, UINT, const RECT *)
{
    QMainWindow *frame = mainWindowOf(this);
    auto *bar = qobject_cast<QToolBar *>(pBar ? pBar->GetWidget() : nullptr);
    if (!frame || !bar)
        return;
    // The bar docks only on the sides that both it and the frame accept.
    const DWORD sides = pBar->GetDockStyle() & m_dwDockStyle;
    Qt::ToolBarAreas areas;
    if (sides & CBRS_ALIGN_LEFT)
        areas |= Qt::LeftToolBarArea;
    if (sides & CBRS_ALIGN_TOP)
        areas |= Qt::TopToolBarArea;
    if (sides & CBRS_ALIGN_RIGHT)
        areas |= Qt::RightToolBarArea;
    if (sides & CBRS_ALIGN_BOTTOM)
        areas |= Qt::BottomToolBarArea;
    bar->setAllowedAreas(areas);
    bar->setMovable(sides != 0);
    bar->setFloatable(sides != 0);
    frame->addToolBar(toolBarArea(pBar->GetBarStyle()), bar);
}

CView *CFrameWnd::GetActiveView() const
{
    CWnd *pWnd = CWnd::FromHandlePermanent(m_hWndActiveView);
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CView)) ? static_cast<CView *>(pWnd) : nullptr;
}

void CFrameWnd::SetActiveView(CView *pViewNew)
{
    m_hWndActiveView = pViewNew ? pViewNew->GetSafeHwnd() : nullptr;
}

CDocument *CFrameWnd::GetActiveDocument()
{
    CView *pView = GetActiveView();
    return pView ? pView->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument *pDoc, BOOL bMakeVisible)
{
    if (!GetActiveView() && IsWindow(m_hWnd)) {
        for (HWND child : m_hWnd->children) {
            CWnd *pWnd = CWnd::FromHandlePermanent(child);
            if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CView))) {
                SetActiveView(static_cast<CView *>(pWnd));
                break;
            }
        }
    }
    if (bMakeVisible) {
        if (pDoc) {
            for (CView *pView : pDoc->GetViews())
                if (pView->GetParentFrame() == this)
                    pView->OnInitialUpdate();
        }
        int nCmdShow = -1;
        CWinApp *app = AfxGetApp();
        if (app && app->m_pMainWnd == this) {
            nCmdShow = app->m_nCmdShow;
            app->m_nCmdShow = -1; // the shell's wish holds for the first showing only
        }
        ActivateFrame(nCmdShow);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1 && !IsWindowVisible())
        nCmdShow = SW_SHOWNORMAL;
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument *pDoc = GetActiveDocument();
    std::string caption = m_strTitle;
    if ((m_dwFrameStyle & FWS_ADDTOTITLE) && bAddToTitle && pDoc)
        caption = pDoc->GetTitle() + " - " + m_strTitle;
    SetWindowText(caption.c_str());
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void *pExtra)
{
    // The view first (it passes on to its document), then the frame, then the application.
    if (CView *pView = GetActiveView(); pView && pView->OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    CWinApp *app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra);
}

void CFrameWnd::OnClose()
{
    // Closing asks nothing: a document's changes are its own to keep.
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    CWinApp *app = AfxGetApp();
    if (AfxGetMainWnd() == this || (app && app->m_pMainWnd == this)) {
        if (app)
            app->m_pMainWnd = nullptr;
        AfxSetMainWnd(nullptr);
        // The program ends with its main window. Outside the message loop there is nothing
        // to end, and asking Qt to quit then would make every later event loop, a message
        // box's included, return at once without waiting.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    }
    CWnd::OnDestroy();
}

// Frames belong to their windows: the object goes with its window.
void CFrameWnd::PostNcDestroy()
{
    delete this;
}
