#pragma once
// The view: the child window that fills the frame's client area and shows the document.
// The framework calls OnDraw for each screen paint with a surface on the widget whose
// MM_HIMETRIC extents are those of the whole screen. Commands reach the view first, then
// its document.
//
// Printing and print preview (viewprint.cpp) call the same OnDraw, through OnPrint, with a
// surface on the printer that reports IsPrinting and whose extents are the printable area of
// the page in printer dots.

#include "platform/wnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPrintInfo;
class PrintPreviewPane;
class PrintStatusBox;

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

    // ---- printing and print preview
    // Called at the start of every print and preview; FALSE drops it. The default prepares
    // through DoPreparePrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo *pInfo);
    // Around the pages, on the printer's surface; the defaults do nothing.
    virtual void OnBeginPrinting(CDC *pDC, CPrintInfo *pInfo);
    virtual void OnEndPrinting(CDC *pDC, CPrintInfo *pInfo);
    // Before each page. A view that gives no page count prints page 1 only: the default
    // clears m_bContinuePrinting from page 2 on.
    virtual void OnPrepareDC(CDC *pDC, CPrintInfo *pInfo);
    // One page: the paint on the printer's surface.
    virtual void OnPrint(CDC *pDC, CPrintInfo *pInfo);

protected:
    CView() = default;

    // Finds the printer for a print or preview. File > Print shows the Print dialog on the
    // application's printer settings (Cancel: FALSE). Preview and printing from the command
    // line take the application's default printer without a dialog, unless the job has a
    // printer already; only where no printer is set up do they ask through the Print dialog.
    BOOL DoPreparePrinting(CPrintInfo *pInfo);
    // ID_FILE_PRINT (with the Print dialog) and ID_FILE_PRINT_DIRECT (without it; "pt" on the
    // command line names the printer): prepares, then prints the pages as one job named after
    // the document. A job that cannot start or that the print system refuses: "Could not
    // start print job."
    void OnFilePrint();
    // ID_FILE_PRINT_PREVIEW: prepares, then shows the pages in place of the view until the
    // preview is closed. A preview that cannot be prepared or shown: "Command failed."
    void OnFilePrintPreview();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void PostNcDestroy() override;

    CDocument *m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
    friend class PrintPreviewPane;

    BOOL DoPrintPreview();
    // Prints the pages as one job and hands it over; FALSE when it could not start or the
    // print system refused it.
    BOOL PrintJob(CPrintInfo *pInfo);
    // "Could not start print job."; for the command line's job the start has failed.
    void ReportPrintFailure();
    // The page loop on the job's printer, page 1 on: FALSE when no page was printed.
    BOOL PrintPages(CDC *pDC, CPrintInfo *pInfo, PrintStatusBox *pStatus = nullptr);
    // The command being routed through the view: OnFilePrint tells its two commands apart.
    UINT m_nIDCommand = 0;
};
