// The tool's About box, and its plot printed and previewed on one landscape page: the
// landscape setting in the application's printer settings, its absence without a printer,
// real jobs on the PDF printer of the test run read back from their files, and printing
// from the command line.
#include "shell_fixture.h"

#include "platform/commandids.h"
#include "platform/printersettings.h"
#include "platform/printpreview.h"
#include "support/msgbox_answer.h"
#include "support/print_readback.h"
#include "support/printdialog_answer.h"

#include <QApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using print_readback::Find;
using print_readback::PdfFor;

class ToolPrinting : public AppShellTest
{
protected:
    // Each test starts with the printer settings of a new run.
    void SetUp() override
    {
        AppShellTest::SetUp();
        CWinApp::ReleasePrinterSettings();
    }
    void TearDown() override
    {
        AppShellTest::TearDown();
        CWinApp::ReleasePrinterSettings();
    }

    void Command(UINT nID) { Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0); }
    QPageLayout::Orientation AppOrientation()
    {
        return theApp.GetPrinterSettings().Printer()->pageLayout().orientation();
    }
    // A job title of this test run's own, so that runs and builds never meet in the PDF folder.
    static std::string UniqueTitle(const char *what)
    {
        return "vk" + std::to_string(QCoreApplication::applicationPid()) + "-" + what;
    }

    // Any Print or Print Setup dialog that a test does not answer itself fails it.
    ScopedPrintDialogAnswer m_unexpectedDialog {[](PrintDialogKind, QPrinter *) {
        ADD_FAILURE() << "unexpected print dialog";
        return int(IDCANCEL);
    }};
};

// The job came out as one page carrying the plot's texts, with the plot lying across the
// sheet (landscape) or not.
void ExpectOnePlotPage(const QString &pdf, bool landscape)
{
    ASSERT_TRUE(print_readback::WaitForPdf(pdf)) << pdf.toStdString();
    const print_readback::PdfPage page = print_readback::Info(pdf);
    EXPECT_EQ(page.pages, 1);
    const auto words = print_readback::Words(pdf);
    for (const char *text : {"Fractional", "Converesion", "0.0", "0.1", "0.2", "0.3", "0.4", "0.5",
             "0.6", "0.7", "0.8", "0.9", "1.0"})
        EXPECT_NE(Find(words, QString::fromUtf8(text)), nullptr) << text;
    const print_readback::PdfWord *time = Find(words, QStringLiteral("Time"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(print_readback::PlotIsLandscape(page, *time), landscape);
}

TEST_F(ToolPrinting, AboutBoxIsModalAndClosesWithOkEscOrTheCloseBox)
{
    ASSERT_TRUE(Start());
    struct Case
    {
        const char *how;
        std::function<void(QWidget *)> close;
    } const cases[] = {
        {"OK button",
            [](QWidget *w) { QTest::mouseClick(w->findChild<QPushButton *>(), Qt::LeftButton); }},
        {"Enter", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }},
        {"Esc", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"close box", [](QWidget *w) { w->close(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        QString caption;
        QStringList texts;
        bool icon = false;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            caption = box->windowTitle();
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                if (!label->pixmap().isNull())
                    icon = true;
                else
                    texts << label->text();
            }
            c.close(box);
        });
        // Never left waiting: a box that did not close is closed after a while.
        bool gaveUp = false;
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [&gaveUp] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                gaveUp = true;
                box->close();
            }
        });
        giveUp.start(5000);
        Command(ID_APP_ABOUT);
        EXPECT_FALSE(gaveUp) << "the box did not close";
        EXPECT_EQ(caption.toStdString(), "About Velkonar");
        EXPECT_EQ(texts,
            QStringList({QStringLiteral("Velkonar Version 1.0"),
                QStringLiteral("Copyright (C) the Velkonar developers")}));
        EXPECT_TRUE(icon) << "the application icon";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Every print and preview turns the application's printer to landscape before it is
// prepared: the Print dialog opens with landscape chosen, Print Setup afterwards shows it, and
// portrait chosen there lasts only until the next preview.
TEST_F(ToolPrinting, PrintAndPreviewTurnTheApplicationsPrinterToLandscape)
{
    SKIP_PRINTING_IF(print_readback::NoPrinter());
    ASSERT_TRUE(Start());
    PaintView();
    {
        ScopedPrintDialogAnswer dialog([](PrintDialogKind kind, QPrinter *printer) {
            if (kind == PrintDialogKind::PrintSetup)
                printer->setPageOrientation(QPageLayout::Portrait);
            return kind == PrintDialogKind::PrintSetup ? int(IDOK) : int(IDCANCEL);
        });
        Command(ID_FILE_PRINT);
        Command(ID_FILE_PRINT_SETUP);
        ASSERT_EQ(dialog.calls().size(), 2u);
        EXPECT_EQ(dialog.calls()[0].kind, PrintDialogKind::Print);
        EXPECT_EQ(dialog.calls()[0].orientation, QPageLayout::Landscape);
        EXPECT_EQ(dialog.calls()[1].kind, PrintDialogKind::PrintSetup);
        EXPECT_EQ(dialog.calls()[1].orientation, QPageLayout::Landscape);
        EXPECT_EQ(AppOrientation(), QPageLayout::Portrait);
        // The page is the printer's printable area, not Qt's default margins.
        for (const ScopedPrintDialogAnswer::Call &call : dialog.calls())
            EXPECT_TRUE(call.margins.isNull())
                << "margins shown: " << call.margins.left() << " " << call.margins.top();
    }

    Command(ID_FILE_PRINT_PREVIEW); // a printer is set up: no dialog
    PrintPreviewPane *pane = PrintPreviewPane::Of(View());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(AppOrientation(), QPageLayout::Landscape);
    EXPECT_TRUE(QTest::qWaitFor([pane] { return pane->PreviewWidget()->pageCount() == 1; }));
    EXPECT_EQ(pane->PreviewWidget()->orientation(), QPageLayout::Landscape);
    pane->Close();
    EXPECT_EQ(PrintPreviewPane::Of(View()), nullptr);
}

// No printer: nothing is changed in the settings, the framework asks for a printer, and a
// preview without one fails.
TEST_F(ToolPrinting, WithoutAPrinterTheOrientationIsLeftAlone)
{
    ScopedNoPrinter noPrinter;
    ASSERT_TRUE(Start());
    const QPageLayout::Orientation before = AppOrientation();
    ScopedPrintDialogAnswer dialog(IDCANCEL);
    ScopedMessageBoxAnswer boxes;
    Command(ID_FILE_PRINT_PREVIEW);
    Command(ID_FILE_PRINT);
    ASSERT_EQ(dialog.calls().size(), 2u) << "each asks for a printer";
    EXPECT_EQ(dialog.calls()[0].orientation, before);
    EXPECT_EQ(AppOrientation(), before);
    EXPECT_EQ(boxes.texts(), std::vector<std::string> {"Command failed."}) << "preview only";
    EXPECT_EQ(PrintPreviewPane::Of(View()), nullptr);
}

// File > Print on the PDF printer of the test run: one landscape page with the plot's texts,
// painted at 25 logical units per printer dot on the whole sheet (the PDF printer can print
// to its edges), in a job named after the document's title cut to 31 characters.
TEST_F(ToolPrinting, FilePrintPutsThePlotOnOneLandscapePage)
{
    SKIP_PRINTING_IF(print_readback::ServerMissing());
    ASSERT_TRUE(Start());
    const std::string title = UniqueTitle("printed-from-the-file-menu-with-a-long-title");
    Doc()->SetTitle(title.c_str());
    PaintView();
    const QString pdf = PdfFor(QString::fromStdString(title.substr(0, 31)));
    QFile::remove(pdf);
    ScopedPrintDialogAnswer dialog(IDOK);

    Command(ID_FILE_PRINT);

    ASSERT_EQ(dialog.calls().size(), 1u);
    EXPECT_EQ(View()->m_nUnitsPerPixel, 25);
    ExpectOnePlotPage(pdf, true);
    print_readback::ExpectFrameOnTheWholeSheet(pdf);
}

// "-p": the file is opened, its plot printed on one landscape page of the default printer
// without a dialog, and the program ends without showing its window. "pt" prints on the named
// printer with that printer's own settings, which the landscape setting of the application's
// set does not reach.
TEST_F(ToolPrinting, CommandLinePrintingPrintsOnePageAndEnds)
{
    SKIP_PRINTING_IF(print_readback::ServerMissing());
    struct Case
    {
        const char *name;
        std::vector<std::string> switches; // "@" stands for the file
        bool landscape;
    } const cases[] = {
        {"p", {"-p", "@"}, true},
        {"pt", {"-pt", "@", "PDF", "driver", "port"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = TempFile((UniqueTitle(c.name) + ".dat").c_str(), "measured");
        const QString pdf = PdfFor(QFileInfo(file).fileName());
        QFile::remove(pdf);
        std::vector<std::string> args = c.switches;
        for (std::string &arg : args)
            if (arg == "@")
                arg = file.toStdString();

        EXPECT_FALSE(Start(args));

        ASSERT_NE(Frame(), nullptr);
        EXPECT_FALSE(Frame()->IsWindowVisible());
        ExpectOnePlotPage(pdf, c.landscape);
        TearDown();
    }
}

TEST_F(ToolPrinting, CommandLinePrintToAPrinterThatDoesNotExistCannotStart)
{
    const QString file = TempFile("run.dat", "measured");
    ScopedMessageBoxAnswer boxes;
    EXPECT_FALSE(Start({"-pt", file.toStdString(), "no-such-printer", "driver", "port"}));
    EXPECT_EQ(boxes.texts(), std::vector<std::string> {"Could not start print job."});
    ASSERT_NE(Frame(), nullptr);
    EXPECT_FALSE(Frame()->IsWindowVisible());
    EXPECT_EQ(theApp.ExitInstance(), 1) << "a failed start ends with status 1";
}

// A queue that refuses jobs (cupsreject): Qt hands the job over only when the page ends, and
// the refusal comes then. File > Print says so and the program goes on; "-pt" on that queue
// says so and its start fails. Nothing is printed either way.
TEST_F(ToolPrinting, AJobThatTheQueueRefusesIsReported)
{
    SKIP_PRINTING_IF(print_readback::ServerMissing());
    print_readback::ScopedRefusingQueue queue;
    ASSERT_TRUE(queue.Ready()) << "could not set up a refusing queue";
    const std::vector<std::string> refused {"Could not start print job."};
    {
        SCOPED_TRACE("File > Print");
        ASSERT_TRUE(Start());
        PaintView();
        ScopedPrintDialogAnswer dialog([&queue](PrintDialogKind, QPrinter *printer) {
            printer->setPrinterName(queue.Name());
            return int(IDOK);
        });
        ScopedMessageBoxAnswer boxes;
        Command(ID_FILE_PRINT);
        ASSERT_EQ(dialog.calls().size(), 1u);
        EXPECT_EQ(boxes.texts(), refused);
        EXPECT_TRUE(Frame()->IsWindowVisible());
        EXPECT_EQ(theApp.ExitInstance(), 0);
        TearDown();
    }
    {
        SCOPED_TRACE("-pt");
        const QString file = TempFile("refused.dat", "measured");
        ScopedMessageBoxAnswer boxes;
        EXPECT_FALSE(
            Start({"-pt", file.toStdString(), queue.Name().toStdString(), "driver", "port"}));
        EXPECT_EQ(boxes.texts(), refused);
        EXPECT_EQ(theApp.ExitInstance(), 1);
    }
}

} // namespace
