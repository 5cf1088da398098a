#pragma once
// The grid control: a window whose widget is the grid's table view. Its constructor applies
// the kit's own setup (one fixed row and column, 2 x 2 cells, a border, the plain cell type,
// the other defaults) and saves those settings; a derived control calls its own setup after
// it. When the window is created (WM_CREATE) the control builds its widgets in the window's
// place and runs OnCreateGrid. The Edit commands of its right-button menu go to its parent
// window unless another target is set; the control handles them itself when they reach it.

#include "gridkit/gwgrid.h"
#include "platform/wnd.h"

class CGWGridCtrl : public CWnd, public CGWGrid
{
    DECLARE_DYNAMIC(CGWGridCtrl)

public:
    CGWGridCtrl();
    ~CGWGridCtrl() override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnEditCut() { EditCut(); }
    void OnEditCopy() { EditCopy(); }
    void OnEditPaste() { EditPaste(); }
    void OnEditClear() { EditClear(); }
    CCmdTarget *DefaultMenuCommandTarget() const override { return GetParent(); }

    DECLARE_MESSAGE_MAP()
};
