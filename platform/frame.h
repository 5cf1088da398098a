#pragma once
// The frame window: the main window with menu bar, accelerators, bars and the view in its
// client area. It routes commands to its active view (and through it the document), then
// to its own message map, then to the application. Its caption is "<document> - <title>".

#include "platform/wnd.h"

#include <string>

class CControlBar;
class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW
    = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// Frame style: the document's title goes in front of the frame's own title.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// What the frame needs to make its view: passed through the frame's creation.
struct CCreateContext
{
    const CRuntimeClass *m_pNewViewClass = nullptr;
    CDocument *m_pCurrentDoc = nullptr;
    CDocTemplate *m_pNewDocTemplate = nullptr;
    CView *m_pLastView = nullptr;
    CFrameWnd *m_pCurrentFrame = nullptr;
};

class CFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd() = default;

    // Creates the window with the menu, accelerators and icon of resource nIDResource; the
    // frame's title is the first field of string nIDResource.
    virtual BOOL LoadFrame(UINT nIDResource,
        DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd *pParentWnd = nullptr,
        CCreateContext *pContext = nullptr);

    // Lets bars dock on the sides named (CBRS_ALIGN_*).
    void EnableDocking(DWORD dwDockStyle);
    // Puts a bar in the frame: a toolbar goes to the side its style names.
    void DockControlBar(CControlBar *pBar, UINT nDockBarID = 0, const RECT *lpRect = nullptr);

    CView *GetActiveView() const;
    void SetActiveView(CView *pViewNew);
    virtual CDocument *GetActiveDocument();
    // Sends the first update to every view of the document, shows the frame when asked,
    // and sets the caption.
    void InitialUpdateFrame(CDocument *pDoc, BOOL bMakeVisible);
    // Shows the frame; -1: as the application asks for its first frame, else normally.
    virtual void ActivateFrame(int nCmdShow = -1);
    // Sets the caption from the active document's title and the frame's own title.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    const std::string &GetTitle() const { return m_strTitle; }

    BOOL OnCmdMsg(UINT nID, int nCode, void *pExtra) override;
    BOOL PreCreateWindow(CREATESTRUCT &cs) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void PostNcDestroy() override;
    // Makes the view of the context as the frame's client.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext *pContext);
    CWnd *CreateView(CCreateContext *pContext, UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    std::string m_strTitle;
    DWORD m_dwFrameStyle = 0;
    DWORD m_dwDockStyle = 0;
    HWND m_hWndActiveView = nullptr;
};
