// Printing and print preview of a view: preparing the job, printing its pages through the
// view's paint, and the messages when either cannot go on.
#include "platform/commandids.h"
#include "platform/dc.h"
#include "platform/document.h"
#include "platform/frame.h"
#include "platform/msgbox.h"
#include "platform/printersettings.h"
#include "platform/printhandover.h"
#include "platform/printinfo.h"
#include "platform/printpreview.h"
#include "platform/printstatus.h"
#include "platform/view.h"
#include "platform/winapp.h"

#include <QPainter>
#include <QPrinter>

namespace {

constexpr char kCommandFailed[] = "Command failed.";
constexpr char kFailedToStartPrint[] = "Could not start print job.";
// Print jobs are named after the document, within the spooler's limit.
constexpr int kMaxJobNameLength = 31;

QString JobName(const std::string &title)
{
    QString name = QString::fromStdString(title);
    if (name.size() > kMaxJobNameLength) {
        int length = kMaxJobNameLength;
        if (name.at(length - 1).isHighSurrogate())
            --length; // never half a character
        name.truncate(length);
    }
    return name;
}

// Where the job goes, for the status box.
std::string Destination(const QPrinter &printer)
{
    const QString file = printer.outputFileName();
    return (file.isEmpty() ? printer.printerName() : file).toStdString();
}

} // namespace

BOOL CView::OnPreparePrinting(CPrintInfo *pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC *, CPrintInfo *) { }

void CView::OnEndPrinting(CDC *, CPrintInfo *) { }

void CView::OnPrepareDC(CDC *, CPrintInfo *pInfo)
{
    if (pInfo)
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

void CView::OnPrint(CDC *pDC, CPrintInfo *)
{
    OnDraw(pDC);
}

BOOL CView::DoPreparePrinting(CPrintInfo *pInfo)
{
    CWinApp *pApp = AfxGetApp();
    if (!pApp)
        return FALSE;
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        if (!pInfo->GetPrinter()) {
            PRINTDLG pd;
            // No printer set up: the user is asked to choose one.
            if (!pApp->GetPrinterDeviceDefaults(&pd) && pApp->DoPrintDialog() != IDOK)
                return FALSE;
            pInfo->SetPrinter(pApp->GetPrinterSettings().Printer());
        }
    } else {
        if (pApp->DoPrintDialog() != IDOK)
            return FALSE;
        pInfo->SetPrinter(pApp->GetPrinterSettings().Printer());
    }
    return pInfo->GetPrinter() != nullptr;
}

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    if (m_nIDCommand == ID_FILE_PRINT_DIRECT) {
        // "pt" prints on the named printer with that printer's own settings. A CUPS queue is
        // known by its name alone: the driver and port that follow it are not needed.
        CWinApp *pApp = AfxGetApp();
        const CCommandLineInfo *pCmdInfo = pApp ? pApp->m_pCmdInfo : nullptr;
        if (pCmdInfo && pCmdInfo->m_nShellCommand == CCommandLineInfo::FilePrintTo
            && !printInfo.CreatePrinterFor(pCmdInfo->m_strPrinterName)) {
            ReportPrintFailure();
            return;
        }
        printInfo.m_bDirect = TRUE;
    }
    if (!OnPreparePrinting(&printInfo) || !printInfo.GetPrinter())
        return;
    const BOOL printed = PrintJob(&printInfo);
    // "Print to file" holds for this job only.
    if (CWinApp *pApp = AfxGetApp())
        pApp->GetPrinterSettings().EndJobOn(printInfo.GetPrinter());
    if (!printed)
        ReportPrintFailure();
}

// A job that cannot start, or that the print system refuses, is said; when it is the job
// that the command line asked for, the program's start has failed.
void CView::ReportPrintFailure()
{
    AfxMessageBox(kFailedToStartPrint);
    CWinApp *pApp = AfxGetApp();
    if (pApp && pApp->m_pCmdInfo && m_nIDCommand == ID_FILE_PRINT_DIRECT)
        pApp->SetStartFailed();
}

// The job: named after the document, with the main window disabled and the status box up
// while it prints. The painter's start is the start of the job and of its first page; its end
// hands the job over to the printer.
BOOL CView::PrintJob(CPrintInfo *pInfo)
{
    QPrinter *printer = pInfo->GetPrinter();
    CFrameWnd *pFrame = GetParentFrame();
    const QString jobName = JobName(m_pDocument ? m_pDocument->GetTitle()
            : pFrame                            ? pFrame->GetWindowTextString()
                                                : std::string());
    printer->setDocName(jobName);
    AfxUsePrintableArea(printer);

    QPainter painter;
    if (!painter.begin(printer))
        return FALSE;
    CWnd *pMainWnd = AfxGetMainWnd();
    const BOOL wasDisabled = pMainWnd ? pMainWnd->EnableWindow(FALSE) : FALSE;
    bool handedOver = true;
    {
        PrintStatusBox status(AfxGetApp() ? AfxGetApp()->DialogParent() : nullptr,
            jobName.toStdString(), Destination(*printer));
        CDC dc(&painter, AfxPrintableSurface(painter, *printer), true);
        OnBeginPrinting(&dc, pInfo);
        const BOOL printed = PrintPages(&dc, pInfo, &status);
        OnEndPrinting(&dc, pInfo);
        // A job without a single page is dropped rather than sent as a blank sheet.
        if (printed) {
            handedOver = AfxEndPrintJob(painter, *printer);
        } else {
            printer->abort();
            painter.end();
        }
    }
    if (pMainWnd && !wasDisabled)
        pMainWnd->EnableWindow(TRUE);
    return handedOver ? TRUE : FALSE;
}

BOOL CView::PrintPages(CDC *pDC, CPrintInfo *pInfo, PrintStatusBox *pStatus)
{
    QPrinter *printer = pInfo->GetPrinter();
    for (pInfo->m_nCurPage = 1;; ++pInfo->m_nCurPage) {
        OnPrepareDC(pDC, pInfo);
        if (!pInfo->m_bContinuePrinting)
            break;
        if (pStatus)
            pStatus->SetPage(pInfo->m_nCurPage);
        if (pInfo->m_nCurPage > 1 && !printer->newPage())
            break;
        OnPrint(pDC, pInfo);
    }
    return pInfo->m_nCurPage > 1 ? TRUE : FALSE;
}

void CView::OnFilePrintPreview()
{
    if (!DoPrintPreview())
        AfxMessageBox(kCommandFailed);
}

// The preview takes the view's place in its frame; it needs the frame, and a printer from
// the preparation.
BOOL CView::DoPrintPreview()
{
    if (PrintPreviewPane::IsShownIn(this))
        return TRUE;
    CFrameWnd *pFrame = GetParentFrame();
    if (!pFrame || !pFrame->GetWidget() || !GetWidget())
        return FALSE;
    auto pInfo = std::make_unique<CPrintInfo>();
    pInfo->m_bPreview = TRUE;
    if (!OnPreparePrinting(pInfo.get()) || !pInfo->GetPrinter())
        return FALSE;
    AfxUsePrintableArea(pInfo->GetPrinter());
    return PrintPreviewPane::Show(this, pFrame, std::move(pInfo)) ? TRUE : FALSE;
}
