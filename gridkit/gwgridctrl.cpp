#include "gridkit/gwgridctrl.h"

#include "platform/commandids.h"

#include <QVBoxLayout>
#include <QWidget>

IMPLEMENT_DYNAMIC(CGWGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CGWGridCtrl, CWnd)
ON_WM_CREATE()
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
END_MESSAGE_MAP()

CGWGridCtrl::CGWGridCtrl()
{
    // Inside a constructor these are the kit's own, whatever a derived control overrides.
    CGWGrid::InitCellTypes();
    CGWGrid::SetDefaultProperties();
    SaveSettings();
}

CGWGridCtrl::~CGWGridCtrl()
{
    // The window goes while this object is still whole, and without reaching it again.
    if (HWND h = Detach())
        ::DestroyWindow(h);
}

int CGWGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_hWnd->widget) {
        // The creator gave the window a widget already: the grid fills it.
        auto *layout = new QVBoxLayout(m_hWnd->widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(CreateGridWidget(m_hWnd->widget));
        m_hWnd->widget->setFocusProxy(GetGridWidget());
    } else {
        QWidget *parent = m_hWnd->parent ? AfxGetClientWidget(m_hWnd->parent) : nullptr;
        AfxSetWindowWidget(m_hWnd, CreateGridWidget(parent));
    }
    OnCreateGrid();
    return 0;
}
