// The built program printing from the command line on the PDF printer of the test run: it
// shows no window, so it runs on Qt's offscreen platform and needs no display.
#include "support/data_file.h"
#include "support/print_readback.h"
#include "support/program_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PrintingProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_PRINTING_IF(print_readback::ServerMissing());
        ASSERT_TRUE(m_dir.isValid());
    }

    // Runs the program to its end with the switch, a new empty data file named after this
    // run, and the names that follow; returns the PDF file that its job makes.
    QString PrintFromTheCommandLine(
        const QString &flag, const QString &what, const QStringList &names = {})
    {
        const QString file = DataFile(QDir(m_dir.path()), what);
        EXPECT_FALSE(file.isEmpty());
        const QString pdf = print_readback::PdfFor(QFileInfo(file).fileName());
        QFile::remove(pdf);

        EXPECT_TRUE(RunsToStatusZero(
            QStringList {flag, file} + names, m_dir.filePath(QStringLiteral("config"))));
        return pdf;
    }

    QTemporaryDir m_dir;
};

TEST_F(PrintingProgram, SwitchPPrintsOneLandscapePageAndEnds)
{
    const QString pdf = PrintFromTheCommandLine(QStringLiteral("-p"), QStringLiteral("e2e"));
    ASSERT_TRUE(print_readback::WaitForPdf(pdf)) << pdf.toStdString();
    const print_readback::PdfPage page = print_readback::Info(pdf);
    EXPECT_EQ(page.pages, 1);
    const auto words = print_readback::Words(pdf);
    EXPECT_NE(print_readback::Find(words, QStringLiteral("Converesion")), nullptr);
    const print_readback::PdfWord *time = print_readback::Find(words, QStringLiteral("Time"));
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(print_readback::PlotIsLandscape(page, *time));
    // The PDF printer can print to the sheet's edges: the frame is laid out on the whole sheet.
    print_readback::ExpectFrameOnTheWholeSheet(pdf);
}

// "-pt" prints with the named printer's own settings, portrait on the PDF printer: there the
// margin left of the conversion axis is narrow, and the axis title still lies wholly on the
// sheet.
TEST_F(PrintingProgram, SwitchPtPrintsPortraitWithTheAxisTitleOnTheSheet)
{
    const QString pdf = PrintFromTheCommandLine(QStringLiteral("-pt"), QStringLiteral("e2e-pt"),
        {QStringLiteral("PDF"), QStringLiteral("driver"), QStringLiteral("port")});
    ASSERT_TRUE(print_readback::WaitForPdf(pdf)) << pdf.toStdString();
    const print_readback::PdfPage page = print_readback::Info(pdf);
    ASSERT_LT(page.width, page.height) << "a portrait sheet";
    const auto words = print_readback::Words(pdf);
    for (const char *text : {"Fractional", "Converesion"}) {
        SCOPED_TRACE(text);
        const print_readback::PdfWord *word = print_readback::Find(words, QString::fromUtf8(text));
        ASSERT_NE(word, nullptr);
        EXPECT_GE(word->xMin, 0.0);
        EXPECT_GE(word->yMin, 0.0);
        EXPECT_LE(word->yMax, page.height);
    }
}

} // namespace
