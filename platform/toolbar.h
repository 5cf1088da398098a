#pragma once
// The toolbar: a row of buttons, one per command of a toolbar resource, with images cut from
// the bitmap of the same id. A button sends its command to the frame (WM_COMMAND), and is
// enabled exactly when a handler for the command exists on the frame's route; the bar asks
// the route again on a timer, as the framework does when it is idle.
//
// A button's tool tip is the second part (after '\n') of its command's string, if any.

#include "platform/commandids.h"
#include "platform/controlbar.h"

#include <QPointer>

class QAction;
class QTimer;
class QToolBar;

// Toolbar resource: version, image width and height, and the command of each item in order
// (0 for a separator). The images are the bitmap resource of the same id, side by side in
// the order of the buttons.
struct TOOLBARDEF
{
    WORD wVersion;
    WORD wWidth;
    WORD wHeight;
    const UINT *pItems;
    int nItems;
};

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;
    ~CToolBar() override;

    BOOL CreateEx(CWnd *pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
        const RECT &rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_TOOLBAR);
    // Makes the buttons of toolbar resource nIDResource. FALSE when the resource or its
    // bitmap is missing or the bitmap holds too few images.
    BOOL LoadToolBar(UINT nIDResource);
    // Enables each button by its command's route through pTarget (normally the frame).
    void OnUpdateCmdUI(CCmdTarget *pTarget, BOOL bDisableIfNoHndler);

    int GetCount() const;
    // The command of button nIndex (0 for a separator).
    UINT GetItemID(int nIndex) const;
    QAction *GetItemAction(int nIndex) const;

protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    QToolBar *toolBar() const;
    // Stops the idle updates and the buttons' commands before the object or window goes.
    void disconnectButtons();
    // The window the buttons' commands go to: the frame the bar was created in.
    CWnd *commandWindow() const;
    void sendCommand(UINT nID);

    QPointer<QTimer> m_idleTimer;
};
