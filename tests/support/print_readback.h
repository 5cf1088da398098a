#pragma once
// Printing tests read their pages back. Jobs for the print server of the test run (started by
// scripts/test, see scripts/printserver) come out as PDF files named after the job's title in
// $VELKONAR_PDF_DIR; PDF files are read with poppler's pdfinfo and pdftotext.
//
// Tests that print on the default printer run only against that server, never against a
// developer's own printers: without it they skip, unless $VELKONAR_REQUIRE_PRINTER is set
// (as scripts/test sets it), where they fail.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace print_readback {

// Runs a helper to its end; empty output when it cannot run.
inline QString Run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess process;
    // The tools' words ("idle") are read in their untranslated form.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.start(program, args);
    const bool done = process.waitForStarted(5000) && process.waitForFinished(20000);
    if (exitCode)
        *exitCode = done && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Why printing on the test run's server cannot be tested here, or empty when it can.
inline std::string ServerMissing()
{
    if (qEnvironmentVariable("VELKONAR_PDF_DIR").isEmpty()
        || qEnvironmentVariable("CUPS_SERVER").isEmpty())
        return "no print server of the test run (VELKONAR_PDF_DIR and CUPS_SERVER unset; "
               "scripts/test starts one with scripts/printserver)";
    if (QPrinterInfo::defaultPrinterName() != QLatin1String("PDF"))
        return "the print server at $CUPS_SERVER has no default printer \"PDF\"";
    return {};
}

// Why nothing can be printed at all here (no printer is set up), or empty.
inline std::string NoPrinter()
{
    if (QPrinterInfo::defaultPrinterName().isEmpty())
        return "no default printer is set up";
    return {};
}

inline bool Required()
{
    return !qEnvironmentVariable("VELKONAR_REQUIRE_PRINTER").isEmpty();
}

// Skips the test for the reason given (when it is not empty), or fails where printing is
// required: SKIP_PRINTING_IF(print_readback::ServerMissing()).
#define SKIP_PRINTING_IF(reasonExpression)                                                         \
    do {                                                                                           \
        const std::string skipReason = (reasonExpression);                                         \
        if (!skipReason.empty()) {                                                                 \
            if (print_readback::Required())                                                        \
                FAIL() << skipReason;                                                              \
            GTEST_SKIP() << skipReason;                                                            \
        }                                                                                          \
    } while (false)

// Where the job of this title comes out (cups-pdf drops an extension of up to 3 letters).
inline QString PdfFor(const QString &jobTitle)
{
    QString name = jobTitle;
    name.remove(QRegularExpression(QStringLiteral("\\.[A-Za-z0-9]{1,3}$")));
    return QDir(qEnvironmentVariable("VELKONAR_PDF_DIR")).filePath(name + QStringLiteral(".pdf"));
}

// Waits until the job's file is there and the printer (queue) has finished with it.
inline bool WaitForPdf(
    const QString &path, int timeoutMs = 40000, const QString &queue = QStringLiteral("PDF"))
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (QFileInfo::exists(path)
            && Run(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue})
                   .contains(QLatin1String("idle")))
            return true;
        QThread::msleep(200);
    }
    return false;
}

struct PdfPage
{
    int pages = 0;
    double width = 0.0; // points, as shown (after the page's rotation)
    double height = 0.0;
    QString title;
};

inline PdfPage Info(const QString &path)
{
    PdfPage info;
    const QString out = Run(QStringLiteral("pdfinfo"), {path});
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        if (line.startsWith(QLatin1String("Pages:")))
            info.pages = value.toInt();
        else if (line.startsWith(QLatin1String("Title:")))
            info.title = value;
        else if (line.startsWith(QLatin1String("Page size:"))) {
            const QStringList parts = value.split(QLatin1Char(' '));
            if (parts.size() >= 3) {
                info.width = parts[0].toDouble();
                info.height = parts[2].toDouble();
            }
        } else if (line.startsWith(QLatin1String("Page rot:"))) {
            if (value.toInt() % 180 != 0)
                std::swap(info.width, info.height);
        }
    }
    return info;
}

struct PdfWord
{
    QString text;
    double xMin, yMin, xMax, yMax; // points, on the page as shown
    double Width() const { return xMax - xMin; }
    double Height() const { return yMax - yMin; }
};

// Every word on the pages with its box (pdftotext -bbox).
inline std::vector<PdfWord> Words(const QString &path)
{
    std::vector<PdfWord> words;
    const QString out
        = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
                       "yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        words.push_back(PdfWord {m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
            m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

inline const PdfWord *Find(const std::vector<PdfWord> &words, const QString &text)
{
    for (const PdfWord &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Whether a word that reads across the plot (such as "Time") runs along the long side of the
// sheet: the plot lies in landscape, whether the sheet itself is turned or the plot on it.
inline bool PlotIsLandscape(const PdfPage &page, const PdfWord &acrossThePlot)
{
    const bool sheetWide = page.width > page.height;
    const bool wordAlongWidth = acrossThePlot.Width() > acrossThePlot.Height();
    return sheetWide == wordAlongWidth;
}

// The page as the plot lies on it, whether the sheet itself is turned or the plot was turned
// onto it: x runs to the plot's right and y down the plot, in points from the corner that is
// the plot's top left. The turn is read from the conversion axis: "1.0" stands above "0.0".
struct PlotSheet
{
    double width = 0.0; // along the plot's x
    double height = 0.0;
    std::vector<PdfWord> words;
};

inline PlotSheet AsThePlotLies(const PdfPage &page, const std::vector<PdfWord> &words)
{
    PlotSheet sheet {page.width, page.height, {}};
    const PdfWord *zero = Find(words, QStringLiteral("0.0"));
    const PdfWord *one = Find(words, QStringLiteral("1.0"));
    if (!zero || !one)
        return sheet;
    // Where "up the plot" points on the page.
    const double upX = (one->xMin + one->xMax - zero->xMin - zero->xMax) / 2.0;
    const double upY = (one->yMin + one->yMax - zero->yMin - zero->yMax) / 2.0;
    // Turns a page point into the plot's coordinates.
    auto turn = [&](double x, double y) -> std::pair<double, double> {
        if (std::abs(upY) >= std::abs(upX))
            return upY < 0 ? std::make_pair(x, y) : std::make_pair(page.width - x, page.height - y);
        return upX < 0 ? std::make_pair(page.height - y, x) : std::make_pair(y, page.width - x);
    };
    if (std::abs(upX) > std::abs(upY))
        std::swap(sheet.width, sheet.height);
    for (const PdfWord &w : words) {
        const auto a = turn(w.xMin, w.yMin);
        const auto b = turn(w.xMax, w.yMax);
        sheet.words.push_back(
            PdfWord {w.text, std::min(a.first, b.first), std::min(a.second, b.second),
                std::max(a.first, b.first), std::max(a.second, b.second)});
    }
    return sheet;
}

// The plot frame's edges on the plot's sheet, in points (y down).
struct FrameEdges
{
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};

// The frame as the paint lays it out on the whole sheet: a fifteenth of the width on the left,
// a twentieth on the right, an eighth of the height above and a twelfth below.
inline FrameEdges FrameOnTheWholeSheet(const PlotSheet &sheet)
{
    return FrameEdges {sheet.width / 15.0, sheet.height / 8.0, sheet.width - sheet.width / 20.0,
        sheet.height - sheet.height / 12.0};
}

// The frame read back from where the labels stand: each conversion label is centred on its
// tick and ends one and a half tick lengths (a tick is a 150th of the sheet's width) left of
// the frame, "0.0" on the bottom edge and "1.0" on the top; the time labels are centred on
// their ticks, "0" on the left edge and the last (the range's end) on the right. False when
// a label is missing.
inline bool MeasureFrame(const PlotSheet &sheet, FrameEdges &frame)
{
    const PdfWord *zero = Find(sheet.words, QStringLiteral("0.0"));
    const PdfWord *one = Find(sheet.words, QStringLiteral("1.0"));
    if (!zero || !one)
        return false;
    const double tick = sheet.width / 150.0;
    frame.left = zero->xMax + 1.5 * tick;
    frame.bottom = (zero->yMin + zero->yMax) / 2.0;
    frame.top = (one->yMin + one->yMax) / 2.0;
    const PdfWord *last = nullptr;
    double lastValue = -1.0;
    for (const PdfWord &w : sheet.words) {
        bool number = false;
        const double value = w.text.toDouble(&number);
        if (number && w.yMin > frame.bottom && value > lastValue) {
            last = &w;
            lastValue = value;
        }
    }
    if (!last)
        return false;
    frame.right = (last->xMin + last->xMax) / 2.0;
    return true;
}

// The frame on the printed page stands where the paint's margins put it on the whole sheet.
// The label boxes come from the font's ascent and descent, so the edges read back from them
// hold within a point and a half; Qt's default margins would move them by 8 points or more.
inline void ExpectFrameOnTheWholeSheet(const QString &pdf)
{
    const PlotSheet sheet = AsThePlotLies(Info(pdf), Words(pdf));
    FrameEdges measured;
    ASSERT_TRUE(MeasureFrame(sheet, measured)) << "the axis labels are missing";
    const FrameEdges expected = FrameOnTheWholeSheet(sheet);
    constexpr double kPoints = 1.5;
    EXPECT_NEAR(measured.left, expected.left, kPoints);
    EXPECT_NEAR(measured.top, expected.top, kPoints);
    EXPECT_NEAR(measured.right, expected.right, kPoints);
    EXPECT_NEAR(measured.bottom, expected.bottom, kPoints);
}

// A queue on the test run's print server that refuses every job, as `cupsreject` leaves
// one, for the life of the object; it goes again at the end. Its name is this process's own.
class ScopedRefusingQueue
{
public:
    ScopedRefusingQueue()
        : m_name(QStringLiteral("Refusing%1").arg(QCoreApplication::applicationPid()))
    {
        int added = -1;
        int refused = -1;
        Run(QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), m_name, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                QStringLiteral("-P"), QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd")},
            &added);
        Run(QStringLiteral("cupsreject"), {m_name}, &refused);
        m_ready = added == 0 && refused == 0;
    }
    ~ScopedRefusingQueue() { Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), m_name}); }
    ScopedRefusingQueue(const ScopedRefusingQueue &) = delete;
    ScopedRefusingQueue &operator=(const ScopedRefusingQueue &) = delete;

    bool Ready() const { return m_ready; }
    const QString &Name() const { return m_name; }

private:
    QString m_name;
    bool m_ready = false;
};

// The queue refuses jobs (`cupsreject`) while the object lives, and takes them again after.
class ScopedRefusal
{
public:
    explicit ScopedRefusal(QString queue)
        : m_queue(std::move(queue))
    {
        int refused = -1;
        Run(QStringLiteral("cupsreject"), {m_queue}, &refused);
        m_ready = refused == 0;
    }
    ~ScopedRefusal() { Run(QStringLiteral("cupsaccept"), {m_queue}); }
    ScopedRefusal(const ScopedRefusal &) = delete;
    ScopedRefusal &operator=(const ScopedRefusal &) = delete;

    bool Ready() const { return m_ready; }

private:
    QString m_queue;
    bool m_ready = false;
};

} // namespace print_readback
