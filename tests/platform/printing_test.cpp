// Printing and print preview of a view on the layer: the preparation with and without the
// Print dialog, the job with its one page, its name and its status box, the application's
// printer settings, the preview pane with its keys, and the messages when printing cannot
// go on. Jobs go to PDF files through the dialog seam; no test prints on a printer here.
#include "shell_fixture.h"

#include "platform/dc.h"
#include "platform/printersettings.h"
#include "platform/printinfo.h"
#include "platform/printpreview.h"
#include "support/msgbox_answer.h"
#include "support/print_readback.h"
#include "support/printdialog_answer.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QTest>
#include <QToolBar>

namespace {

// What one paint of the view saw.
struct SeenPaint
{
    BOOL printing;
    CSize viewportExt; // device units under MM_HIMETRIC
    CSize deviceSize; // the painter's device in device pixels
    bool mainWindowEnabled;
    QString statusBox; // the texts of a visible "Printing" box, joined
};

QString StatusBoxTexts()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowTitle() != QLatin1String("Printing"))
            continue;
        QStringList texts;
        for (const QLabel *label : w->findChildren<QLabel *>())
            texts << label->text();
        return texts.join(QLatin1Char('|'));
    }
    return {};
}

} // namespace

// A view that prints and previews through the framework, and records its paints.
class CPrintView : public CView
{
    DECLARE_DYNCREATE(CPrintView)
public:
    std::vector<SeenPaint> paints;
    int begins = 0;
    int ends = 0;

    void OnDraw(CDC *pDC) override
    {
        pDC->SetMapMode(MM_HIMETRIC);
        const QPaintDevice *device = pDC->paintDevice();
        CWnd *pMain = AfxGetMainWnd();
        paints.push_back({pDC->IsPrinting(), pDC->GetViewportExt(),
            device ? CSize(device->width(), device->height()) : CSize(),
            pMain && pMain->IsWindowEnabled(), StatusBoxTexts()});
    }
    void OnBeginPrinting(CDC *, CPrintInfo *) override { ++begins; }
    void OnEndPrinting(CDC *, CPrintInfo *) override { ++ends; }

    std::vector<SeenPaint> PrintingPaints() const
    {
        std::vector<SeenPaint> out;
        for (const SeenPaint &p : paints)
            if (p.printing)
                out.push_back(p);
        return out;
    }

protected:
    CPrintView() = default;
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CPrintView, CView)
BEGIN_MESSAGE_MAP(CPrintView, CView)
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

class CPrintTestApp : public CTestApp
{
public:
    BOOL InitInstance() override
    {
        SetRegistryKey(kRegistryKey);
        AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDoc),
            RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CPrintView)));
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr) || !m_pMainWnd)
            return FALSE;
        m_pMainWnd->ShowWindow(SW_SHOW);
        return TRUE;
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPrintTestApp, CTestApp)
ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

// No test here ever reaches a printer: the default printer is "none" unless a test names one.
class Printing : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_app = std::make_unique<CPrintTestApp>();
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()->GetWidget()));
        printView()->paints.clear();
    }

    // The shell's view() and doc() stand for its own view class, not this one.
    CPrintView *printView() const
    {
        return frame() ? static_cast<CPrintView *>(frame()->GetActiveView()) : nullptr;
    }
    void command(UINT nID) { frame()->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0); }
    QPrinter *appPrinter() const { return m_app->GetPrinterSettings().Printer(); }
    QString pdfPath(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    static void skipWithoutPdfInfo()
    {
        int exitCode = 0;
        print_readback::Run(QStringLiteral("pdfinfo"), {QStringLiteral("-v")}, &exitCode);
        if (exitCode < 0)
            GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    }

    ScopedNoPrinter m_noPrinter;
};

TEST_F(Printing, FilePrintAsksTheDialogAndPrintsOnePageNamedAfterTheDocument)
{
    skipWithoutPdfInfo();
    const std::string title = "Conversions of the 14th run, with the catalyst.dat";
    printView()->GetDocument()->SetTitle(title.c_str());
    const QString pdf = pdfPath("out.pdf");
    ScopedPrintDialogAnswer dialog(ScopedPrintDialogAnswer::ToFile(pdf));

    command(ID_FILE_PRINT);

    ASSERT_EQ(dialog.calls().size(), 1u);
    EXPECT_EQ(dialog.calls()[0].kind, PrintDialogKind::Print);
    const std::vector<SeenPaint> paints = printView()->PrintingPaints();
    ASSERT_EQ(paints.size(), 1u) << "exactly one page";
    // The surface's extents are the printable page in printer dots.
    EXPECT_GT(paints[0].deviceSize.cx, 2000);
    EXPECT_EQ(paints[0].viewportExt, CSize(paints[0].deviceSize.cx, -paints[0].deviceSize.cy));
    EXPECT_FALSE(paints[0].mainWindowEnabled) << "the main window waits while the page prints";
    EXPECT_EQ(paints[0].statusBox.toStdString(),
        QStringLiteral("Conversions of the 14th run, wi|on %1|Page 1").arg(pdf).toStdString());
    EXPECT_EQ(printView()->begins, 1);
    EXPECT_EQ(printView()->ends, 1);

    const print_readback::PdfPage info = print_readback::Info(pdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.title.toStdString(), "Conversions of the 14th run, wi") << "31 characters";
    EXPECT_TRUE(frame()->IsWindowEnabled());
    EXPECT_TRUE(StatusBoxTexts().isEmpty()) << "the status box goes with the job";
    EXPECT_TRUE(appPrinter()->outputFileName().isEmpty()) << "print to file holds for one job";
}

// The Print dialog's Cancel drops the print; a job that cannot start says so.
TEST_F(Printing, CancelPrintsNothingAndAJobThatCannotStartSaysSo)
{
    struct Case
    {
        const char *name;
        ScopedPrintDialogAnswer::Answer answer;
        std::vector<std::string> boxes;
    } const cases[] = {
        {"Cancel", [](PrintDialogKind, QPrinter *) { return int(IDCANCEL); }, {}},
        {"unwritable file", ScopedPrintDialogAnswer::ToFile(pdfPath("no/such/folder/out.pdf")),
            {"Could not start print job."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPrintDialogAnswer dialog(c.answer);
        ScopedMessageBoxAnswer boxes;
        command(ID_FILE_PRINT);
        EXPECT_EQ(dialog.calls().size(), 1u);
        EXPECT_EQ(boxes.texts(), c.boxes);
        EXPECT_TRUE(printView()->paints.empty());
        EXPECT_EQ(printView()->begins, 0);
        EXPECT_TRUE(frame()->IsWindowEnabled());
    }
}

// Printing from the command line shows no dialog where a printer is set up; without one it
// asks for a printer, and a named printer that does not exist cannot start the job.
TEST_F(Printing, DirectPrintAsksOnlyWithoutAPrinterAndNeedsTheNamedPrinterToExist)
{
    {
        ScopedPrintDialogAnswer dialog(IDCANCEL);
        command(ID_FILE_PRINT_DIRECT);
        ASSERT_EQ(dialog.calls().size(), 1u) << "no printer is set up: the user is asked";
        EXPECT_TRUE(printView()->paints.empty());
    }
    {
        CCommandLineInfo printTo;
        printTo.m_nShellCommand = CCommandLineInfo::FilePrintTo;
        printTo.m_strPrinterName = "no-such-printer";
        m_app->m_pCmdInfo = &printTo;
        ScopedPrintDialogAnswer dialog(IDOK);
        ScopedMessageBoxAnswer boxes;
        command(ID_FILE_PRINT_DIRECT);
        m_app->m_pCmdInfo = nullptr;
        EXPECT_TRUE(dialog.calls().empty());
        EXPECT_EQ(boxes.texts(), std::vector<std::string> {"Could not start print job."});
        EXPECT_TRUE(printView()->paints.empty());
    }
}

TEST_F(Printing, WithoutAPrinterThereAreNoDefaultsToChange)
{
    PRINTDLG pd;
    EXPECT_FALSE(m_app->GetPrinterDeviceDefaults(&pd));
    EXPECT_EQ(pd.hDevMode, nullptr);
    EXPECT_EQ(GlobalLock(pd.hDevMode), nullptr);
    EXPECT_FALSE(GlobalUnlock(pd.hDevMode));
}

// The device mode handed out is the set's own: what is changed through it is what Print
// Setup, printing and preview find afterwards.
TEST_F(Printing, TheDeviceModeIsTheApplicationsOwnSet)
{
    SKIP_PRINTING_IF(print_readback::NoPrinter());
    PRINTDLG pd;
    {
        // Only here the system's default printer is taken; nothing is printed on it.
        const DefaultPrinterLookup none = AfxSetDefaultPrinterLookup({});
        const BOOL taken = m_app->GetPrinterDeviceDefaults(&pd);
        AfxSetDefaultPrinterLookup(none);
        ASSERT_TRUE(taken);
    }
    ASSERT_NE(pd.hDevMode, nullptr);
    ScopedPrintDialogAnswer setup([](PrintDialogKind, QPrinter *printer) {
        printer->setPageOrientation(QPageLayout::Portrait); // the user chooses portrait
        return int(IDOK);
    });
    command(ID_FILE_PRINT_SETUP);

    auto *devMode = static_cast<DEVMODE *>(GlobalLock(pd.hDevMode));
    ASSERT_NE(devMode, nullptr);
    EXPECT_EQ(devMode->dmOrientation, DMORIENT_PORTRAIT);
    devMode->dmOrientation = DMORIENT_LANDSCAPE;
    EXPECT_FALSE(GlobalUnlock(pd.hDevMode));
    EXPECT_EQ(appPrinter()->pageLayout().orientation(), QPageLayout::Landscape);

    PRINTDLG again;
    ASSERT_TRUE(m_app->GetPrinterDeviceDefaults(&again)) << "the set keeps its printer";
    EXPECT_EQ(again.hDevMode, pd.hDevMode);
    command(ID_FILE_PRINT_SETUP);
    ASSERT_EQ(setup.calls().size(), 2u);
    EXPECT_EQ(setup.calls()[1].kind, PrintDialogKind::PrintSetup);
    EXPECT_EQ(setup.calls()[1].orientation, QPageLayout::Landscape) << "Print Setup shows it";
}

// The set takes the queue's own default paper, and the printable area of a landscape page is
// the printer's portrait margins turned with it (its top on the sheet's left edge).
TEST_F(Printing, DefaultsAreTheQueuesPaperAndItsMarginsTurnWithThePage)
{
    SKIP_PRINTING_IF(print_readback::ServerMissing());
    SKIP_PRINTING_IF(QPrinterInfo::printerInfo(QStringLiteral("MarginsLetter")).isNull()
            ? std::string("no printer MarginsLetter (scripts/printserver makes it)")
            : std::string());
    const DefaultPrinterLookup previous
        = AfxSetDefaultPrinterLookup([] { return std::string("MarginsLetter"); });
    PRINTDLG pd;
    const BOOL taken = m_app->GetPrinterDeviceDefaults(&pd);
    AfxSetDefaultPrinterLookup(previous);
    ASSERT_TRUE(taken);
    QPrinter *printer = appPrinter();
    EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::Letter);

    struct Case
    {
        QPageLayout::Orientation orientation;
        QMarginsF margins; // left, top, right, bottom in points
    } const cases[] = {
        {QPageLayout::Portrait, QMarginsF(36, 72, 54, 18)},
        {QPageLayout::Landscape, QMarginsF(18, 36, 72, 54)},
        {QPageLayout::Portrait, QMarginsF(36, 72, 54, 18)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.orientation == QPageLayout::Landscape ? "landscape" : "portrait");
        printer->setPageOrientation(c.orientation);
        AfxUsePrintableArea(printer);
        const QPageLayout layout = printer->pageLayout();
        EXPECT_EQ(layout.orientation(), c.orientation);
        const QMarginsF margins = layout.margins(QPageLayout::Point);
        EXPECT_NEAR(margins.left(), c.margins.left(), 0.01);
        EXPECT_NEAR(margins.top(), c.margins.top(), 0.01);
        EXPECT_NEAR(margins.right(), c.margins.right(), 0.01);
        EXPECT_NEAR(margins.bottom(), c.margins.bottom(), 0.01);
        // A page is drawn on that area.
        QPainter painter;
        QImage unused(1, 1, QImage::Format_RGB32);
        ASSERT_TRUE(painter.begin(&unused));
        const DeviceExtents area = AfxPrintableSurface(painter, *printer);
        painter.end();
        const QRectF sheet = layout.fullRect(QPageLayout::Point);
        const double dotsPerPoint = printer->resolution() / 72.0;
        EXPECT_NEAR(area.pixels.cx,
            (sheet.width() - c.margins.left() - c.margins.right()) * dotsPerPoint, 1.0);
        EXPECT_NEAR(area.pixels.cy,
            (sheet.height() - c.margins.top() - c.margins.bottom()) * dotsPerPoint, 1.0);
    }
}

// The preview takes the view's place with its own toolbar, shows the one page painted for
// the printer, keeps page 1 on Page Down and Page Up, and Esc brings the view and the
// frame's bars back.
TEST_F(Printing, PreviewShowsOnePageInPlaceOfTheViewUntilEsc)
{
    ScopedPrintDialogAnswer dialog(IDOK); // no printer: the user is asked for one
    auto *window = qobject_cast<QMainWindow *>(frame()->GetWidget());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget *toolBar = frame()->m_wndToolBar.GetWidget();
    ASSERT_TRUE(toolBar->isVisible());

    command(ID_FILE_PRINT_PREVIEW);
    PrintPreviewPane *pane = PrintPreviewPane::Of(printView());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(QTest::qWaitFor([pane] { return pane->PreviewWidget()->pageCount() == 1; }));
    EXPECT_EQ(pane->geometry(), printView()->GetWidget()->rect());
    EXPECT_FALSE(toolBar->isVisible());
    EXPECT_FALSE(window->menuWidget()->isVisible());
    EXPECT_TRUE(frame()->m_wndStatusBar.GetWidget()->isVisible());
    const std::vector<SeenPaint> paints = printView()->PrintingPaints();
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(printView()->begins, 1);
    EXPECT_EQ(printView()->ends, 1);

    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_PageDown);
    EXPECT_EQ(pane->PreviewWidget()->currentPage(), 1);
    QTest::keyClick(focus, Qt::Key_PageUp);
    EXPECT_EQ(pane->PreviewWidget()->currentPage(), 1);
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_EQ(PrintPreviewPane::Of(printView()), nullptr);
    EXPECT_TRUE(toolBar->isVisible());
    EXPECT_TRUE(window->menuWidget()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(printView()->GetWidget()->findChildren<PrintPreviewPane *>().isEmpty());
}

// The preview's Print button ends the preview and prints with the Print dialog.
TEST_F(Printing, PreviewPrintButtonEndsThePreviewAndPrints)
{
    {
        ScopedPrintDialogAnswer dialog(IDOK); // no printer: the user is asked for one
        command(ID_FILE_PRINT_PREVIEW);
    }
    PrintPreviewPane *pane = PrintPreviewPane::Of(printView());
    ASSERT_NE(pane, nullptr);
    ScopedPrintDialogAnswer dialog(IDCANCEL);
    pane->Print();
    EXPECT_EQ(PrintPreviewPane::Of(printView()), nullptr);
    ASSERT_EQ(dialog.calls().size(), 1u);
    EXPECT_EQ(dialog.calls()[0].kind, PrintDialogKind::Print);
    EXPECT_TRUE(frame()->m_wndToolBar.GetWidget()->isVisible());
}

TEST_F(Printing, PreviewThatCannotBePreparedOrShownFails)
{
    {
        ScopedPrintDialogAnswer dialog(IDCANCEL);
        ScopedMessageBoxAnswer boxes;
        command(ID_FILE_PRINT_PREVIEW);
        EXPECT_EQ(dialog.calls().size(), 1u);
        EXPECT_EQ(boxes.texts(), std::vector<std::string> {"Command failed."});
        EXPECT_EQ(PrintPreviewPane::Of(printView()), nullptr);
    }
    {
        // A view outside a frame has no place to show a preview in.
        auto *loose = static_cast<CPrintView *>(RUNTIME_CLASS(CPrintView)->CreateObject());
        ASSERT_TRUE(loose->Create(nullptr, "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
        ScopedPrintDialogAnswer dialog(IDOK);
        ScopedMessageBoxAnswer boxes;
        loose->OnCmdMsg(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr);
        EXPECT_EQ(boxes.texts(), std::vector<std::string> {"Command failed."});
        EXPECT_TRUE(loose->paints.empty());
        loose->DestroyWindow();
    }
}

} // namespace
