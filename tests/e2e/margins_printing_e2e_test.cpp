// The built program printing from the command line on the test run's printers that cannot
// print near the sheet's edges (scripts/printserver): on the queue's own paper, with every
// ink pixel inside the printable area that the printer declares, and the conversion axis's
// title clear of its labels. It shows no window, so it runs on Qt's offscreen platform.
#include "support/data_file.h"
#include "support/print_readback.h"
#include "support/program_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The printable area that both printers declare on every paper, in points from the edges of
// the sheet in portrait.
constexpr double kLeft = 36.0, kTop = 72.0, kRight = 54.0, kBottom = 18.0;

struct PrintCase
{
    const char *queue;
    const char *flag; // "-p" prints on the default printer, "-pt" on the named one
    double sheetWidth, sheetHeight; // the queue's default paper, in points
    bool landscape; // how the plot lies on the sheet
};

class PrintingWithMargins : public ::testing::TestWithParam<PrintCase>
{
protected:
    void SetUp() override
    {
        SKIP_PRINTING_IF(print_readback::ServerMissing());
        const QString queue = QString::fromUtf8(GetParam().queue);
        SKIP_PRINTING_IF(QPrinterInfo::printerInfo(queue).isNull()
                ? "the print server has no printer " + queue.toStdString()
                    + " (scripts/printserver makes it)"
                : std::string());
        ASSERT_TRUE(m_dir.isValid());
    }

    // Runs the program to its end on a new empty data file; returns the PDF of its job. "-p"
    // prints on the default printer, which PRINTER names for the program alone.
    QString Print()
    {
        const PrintCase &c = GetParam();
        const QString queue = QString::fromUtf8(c.queue);
        const QString file = DataFile(QDir(m_dir.path()), queue + QString::fromUtf8(c.flag));
        const QString pdf = print_readback::PdfFor(QFileInfo(file).fileName());
        QFile::remove(pdf);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PRINTER"), queue);
        QStringList args {QString::fromUtf8(c.flag), file};
        if (args.front() == QLatin1String("-pt"))
            args << queue << QStringLiteral("driver") << QStringLiteral("port");
        EXPECT_TRUE(RunsToStatusZero(args, m_dir.filePath(QStringLiteral("config")), env));
        EXPECT_TRUE(print_readback::WaitForPdf(pdf, 40000, queue)) << pdf.toStdString();
        return pdf;
    }

    // The sheet drawn at 72 dpi, one pixel a point, in grey.
    QImage Render(const QString &pdf)
    {
        const QString prefix = m_dir.filePath(QStringLiteral("sheet"));
        print_readback::Run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                QStringLiteral("-singlefile"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".pgm"));
    }

    QTemporaryDir m_dir;
};

bool Overlap(const print_readback::PdfWord &a, const print_readback::PdfWord &b)
{
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST_P(PrintingWithMargins, QueuesPaperAndEveryInkPixelInsideThePrintableArea)
{
    const PrintCase &c = GetParam();
    const QString pdf = Print();
    const print_readback::PdfPage page = print_readback::Info(pdf);
    EXPECT_EQ(page.pages, 1);
    EXPECT_NEAR(page.width, c.sheetWidth, 0.5) << "not the queue's default paper";
    EXPECT_NEAR(page.height, c.sheetHeight, 0.5) << "not the queue's default paper";

    const auto words = print_readback::Words(pdf);
    const print_readback::PdfWord *time = print_readback::Find(words, QStringLiteral("Time"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(print_readback::PlotIsLandscape(page, *time), c.landscape);

    // Every pixel that is not white lies inside the printable area; a pixel that the edge
    // of the area crosses counts as inside.
    const QImage sheet = Render(pdf);
    ASSERT_EQ(sheet.width(), qRound(c.sheetWidth));
    ASSERT_EQ(sheet.height(), qRound(c.sheetHeight));
    int inked = 0;
    int outside = 0;
    QString firstOutside;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            if (qGray(sheet.pixel(x, y)) >= 250)
                continue;
            ++inked;
            if (x + 1 <= kLeft || x >= c.sheetWidth - kRight || y + 1 <= kTop
                || y >= c.sheetHeight - kBottom) {
                if (outside++ == 0)
                    firstOutside = QStringLiteral("(%1, %2)").arg(x).arg(y);
            }
        }
    EXPECT_GT(inked, 1000) << "nothing printed";
    EXPECT_EQ(outside, 0) << "ink outside the printable area, the first at "
                          << firstOutside.toStdString();

    // The conversion axis's title stands clear of its labels.
    std::vector<const print_readback::PdfWord *> labels;
    for (const char *text :
        {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"})
        labels.push_back(print_readback::Find(words, QString::fromUtf8(text)));
    for (const char *text : {"Fractional", "Converesion"}) {
        SCOPED_TRACE(text);
        const print_readback::PdfWord *title = print_readback::Find(words, QString::fromUtf8(text));
        ASSERT_NE(title, nullptr);
        for (const print_readback::PdfWord *label : labels) {
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(Overlap(*title, *label))
                << "the title runs into the label " << label->text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, PrintingWithMargins,
    ::testing::Values(PrintCase {"MarginsLetter", "-p", 612, 792, true},
        PrintCase {"MarginsLetter", "-pt", 612, 792, false},
        PrintCase {"MarginsA4", "-p", 595, 842, true},
        PrintCase {"MarginsA4", "-pt", 595, 842, false}),
    [](const ::testing::TestParamInfo<PrintCase> &printCase) {
        return std::string(printCase.param.queue)
            + (std::string(printCase.param.flag) == "-p" ? "SwitchP" : "SwitchPt");
    });

} // namespace
