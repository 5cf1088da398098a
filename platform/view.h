#pragma once
// The view: the child window that fills the frame's client area and shows the document.
// The framework calls OnDraw for each screen paint with a surface on the widget whose
// MM_HIMETRIC extents are those of the whole screen. Commands reach the view first, then
// its document.
//
// Printing and print preview will call the same OnDraw with a printer surface; their
// commands (OnFilePrint, OnFilePrintPreview) and preparation hooks belong here then.

#include "platform/wnd.h"

class CDC;
class CDocument;
class CFrameWnd;

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    CDocument *GetDocument() const { return m_pDocument; }
    // The frame the view sits in.
    CFrameWnd *GetParentFrame() const;

    // Draws the document on the surface (screen now; printer and preview later).
    virtual void OnDraw(CDC *pDC) = 0;
    // Called once the view shows its document (at each New and Open): updates the view.
    virtual void OnInitialUpdate();
    // The document changed: the whole view is repainted.
    virtual void OnUpdate(CView *pSender, LPARAM lHint, CObject *pHint);

    BOOL OnCmdMsg(UINT nID, int nCode, void *pExtra) override;
    BOOL PreCreateWindow(CREATESTRUCT &cs) override;

protected:
    CView() = default;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void PostNcDestroy() override;

    CDocument *m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
};
