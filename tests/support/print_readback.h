#pragma once
// Printing tests read their pages back. Jobs for the print server of the test run (started by
// scripts/test, see scripts/printserver) come out as PDF files named after the job's title in
// $VELKONAR_PDF_DIR; PDF files are read with poppler's pdfinfo and pdftotext.
//
// Tests that print on the default printer run only against that server, never against a
// developer's own printers: without it they skip, unless $VELKONAR_REQUIRE_PRINTER is set
// (as scripts/test sets it), where they fail.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <string>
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

// Waits until the job's file is there and the printer has finished with it.
inline bool WaitForPdf(const QString &path, int timeoutMs = 40000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (QFileInfo::exists(path)
            && Run(QStringLiteral("lpstat"), {QStringLiteral("-p"), QStringLiteral("PDF")})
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

} // namespace print_readback
