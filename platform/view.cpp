#include "platform/view.h"

#include "platform/document.h"
#include "platform/frame.h"
#include "platform/paintdc.h"

#include <QPalette>
#include <QWidget>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT &cs)
{
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A view's background is erased to white before each paint, as the framework's view
    // class does; Qt would otherwise show the frame's grey through it.
    if (QWidget *widget = GetWidget()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, Qt::white);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    auto *pContext = static_cast<CCreateContext *>(lpCreateStruct->lpCreateParams);
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView *, LPARAM, CObject *)
{
    Invalidate(TRUE);
}

CFrameWnd *CView::GetParentFrame() const
{
    for (CWnd *pWnd = GetParent(); pWnd; pWnd = pWnd->GetParent())
        if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd *>(pWnd);
    return nullptr;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void *pExtra)
{
    // Set before the handler runs and never touched after it, so that a handler that ends
    // the view leaves nothing behind to write to.
    if (nCode == CN_COMMAND)
        m_nIDCommand = nID;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra);
}

// Views belong to their windows: the object goes with its window.
void CView::PostNcDestroy()
{
    delete this;
}
