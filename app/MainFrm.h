#pragma once
// The main frame: menu, accelerators, the global status bar of six panes, the plot view as
// its client, and the stepping toolbar docked at the top.

#include "platform/frame.h"
#include "platform/toolbar.h"

class CCmdUI;

class CMainFrame : public CFrameWnd
{
protected:
    CMainFrame() = default;
    DECLARE_DYNCREATE(CMainFrame)

public:
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT &cs) override;

    // View > "Parameter Box": shows or hides the "Parameters" dialog, and its check mark.
    void OnParameterBox();
    void OnUpdateParameterBox(CCmdUI *pCmdUI);

    CToolBar m_wndToolBar;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()
};
