/*
 * Keeps one set of printer settings around a QPrinter made on first use, recording a printer name
 * only once TakeDefaultPrinter or KeepDialogChoice settles one; DropOutputFile and EndJobOn undo a
 * one-job file choice. The orientation is reached through a block the set owns: GlobalLock copies
 * it from the printer into a DEVMODE, and GlobalUnlock writes it back. Free helpers fit page
 * layouts to the printer's least margins and read queue defaults from CUPS.
 */
#include "platform/printersettings.h"

#include "platform/dc.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstring>

#include <cups/cups.h>

// The device-mode block: the owning set, reached for its printer on lock and unlock, the DEVMODE
// handed out, and the lock depth.
struct HGLOBAL__
{
    CPrinterSettings *owner;
    DEVMODE devMode;
    int locks;
};

namespace {
DefaultPrinterLookup g_defaultPrinterLookup;

// Whether the queue's default orientation (its "orientation-requested" option: 4 landscape,
// 5 reverse landscape) is a landscape one.
bool QueueAsksForLandscape(const QString &queue)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (dest == nullptr)
        return false;
    const char *value = cupsGetOption("orientation-requested", dest->num_options, dest->options);
    const bool landscape = value && (std::strcmp(value, "4") == 0 || std::strcmp(value, "5") == 0);
    // Freed only after value is compared, since value points into the destination's options.
    cupsFreeDests(1, dest);
    return landscape;
}

// The margins of the printable area on a sheet whose portrait margins are sheetMargins, for
// a page of that orientation. A landscape page's top lies on the sheet's left edge, its left
// on the sheet's bottom edge.
QMarginsF TurnedMargins(const QMarginsF &sheetMargins, bool bLandscape)
{
    if (!bLandscape)
        return sheetMargins;
    // With sheet margins left 3, top 5, right 4, bottom 6, a landscape page gets left 6, top 3,
    // right 5, bottom 4.
    return QMarginsF(
        sheetMargins.bottom(), sheetMargins.left(), sheetMargins.top(), sheetMargins.right());
}
} // namespace

DefaultPrinterLookup AfxSetDefaultPrinterLookup(DefaultPrinterLookup lookup)
{
    DefaultPrinterLookup previous = std::move(g_defaultPrinterLookup);
    g_defaultPrinterLookup = std::move(lookup);
    return previous;
}

std::string AfxGetDefaultPrinterName()
{
    // An installed lookup answers alone; the print system is asked only without one.
    if (g_defaultPrinterLookup)
        return g_defaultPrinterLookup();
    return QPrinterInfo::defaultPrinterName().toStdString();
}

void AfxUsePrintableArea(QPrinter *printer)
{
    // The sheet's margins are asked for in portrait, where the printer states them.
    const QPageLayout::Orientation orientation = printer->pageLayout().orientation();
    printer->setPageOrientation(QPageLayout::Portrait);
    const QMarginsF sheetMargins = printer->pageLayout().minimumMargins();
    // Restored before the layout is read again, so the page keeps its orientation.
    printer->setPageOrientation(orientation);

    QPageLayout layout = printer->pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(TurnedMargins(sheetMargins, orientation == QPageLayout::Landscape));
    printer->setPageLayout(layout);
}

DeviceExtents AfxPrintableSurface(QPainter &painter, const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    // In full-page mode the device spans the whole sheet, so the margins are cut off and the
    // painter's origin is moved to the printable corner; otherwise the area is used as it is.
    QRect area(0, 0, printer.width(), printer.height());
    if (layout.mode() == QPageLayout::FullPageMode) {
        area = area.marginsRemoved(layout.marginsPixels(printer.resolution()));
        painter.translate(area.topLeft());
    }
    return CDC::PaintDeviceExtents(&printer, area.size());
}

void AfxTakePrinterDefaults(QPrinter *printer)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer->printerName());
    if (info.isNull())
        return;
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid())
        printer->setPageSize(paper);
    // Always set: portrait also when the queue cannot be found or names no landscape.
    printer->setPageOrientation(
        QueueAsksForLandscape(info.printerName()) ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// ---------------------------------------------------------------- device-mode block

void *GlobalLock(HGLOBAL hMem)
{
    if (hMem == nullptr)
        return nullptr;
    // Only the outermost lock refreshes the DEVMODE from the printer, so an inner lock cannot undo
    // changes made under an outer one.
    if (hMem->locks++ == 0) {
        const QPrinter *printer = hMem->owner->Printer();
        hMem->devMode.dmOrientation = printer->pageLayout().orientation() == QPageLayout::Landscape
            ? DMORIENT_LANDSCAPE
            : DMORIENT_PORTRAIT;
    }
    return &hMem->devMode;
}

BOOL GlobalUnlock(HGLOBAL hMem)
{
    if (hMem == nullptr || hMem->locks == 0)
        return FALSE;
    // Inner unlocks only count down; the printer is written once, at the last.
    if (--hMem->locks > 0)
        return TRUE;
    QPrinter *printer = hMem->owner->Printer();
    if (hMem->devMode.dmOrientation == DMORIENT_LANDSCAPE)
        printer->setPageOrientation(QPageLayout::Landscape);
    else if (hMem->devMode.dmOrientation == DMORIENT_PORTRAIT)
        printer->setPageOrientation(QPageLayout::Portrait);
    return FALSE;
}

// ---------------------------------------------------------------- the set

CPrinterSettings::CPrinterSettings() = default;

CPrinterSettings::~CPrinterSettings() = default;

QPrinter *CPrinterSettings::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Qt starts on the default printer; the set names none until it takes one.
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    }
    return m_printer.get();
}

bool CPrinterSettings::TakeDefaultPrinter()
{
    const QString name = QString::fromStdString(AfxGetDefaultPrinterName());
    // Checked before the printer is touched, so an empty or unknown name changes nothing.
    if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull())
        return false;
    QPrinter *printer = Printer();
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setPrinterName(name);
    // The name is kept only when Qt took both the native format and that printer.
    if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != name)
        return false;
    AfxTakePrinterDefaults(printer);
    m_strPrinterName = name.toStdString();
    return true;
}

void CPrinterSettings::KeepDialogChoice()
{
    const QPrinter *printer = Printer();
    // A PDF or nameless choice leaves the recorded name as it was.
    if (printer->outputFormat() == QPrinter::NativeFormat && !printer->printerName().isEmpty())
        m_strPrinterName = printer->printerName().toStdString();
}

void CPrinterSettings::EndJobOn(const QPrinter *pJobPrinter)
{
    if (pJobPrinter == Printer())
        DropOutputFile();
}

void CPrinterSettings::DropOutputFile()
{
    QPrinter *printer = Printer();
    if (printer->outputFileName().isEmpty())
        return;
    // An empty file name sends Qt back to the system's default printer, which need not be
    // the set's.
    printer->setOutputFileName(QString());
    // Without a recorded name the printer goes back to PDF, its state before any printer was
    // taken.
    if (m_strPrinterName.empty())
        printer->setOutputFormat(QPrinter::PdfFormat);
    else
        printer->setPrinterName(QString::fromStdString(m_strPrinterName));
}

HGLOBAL CPrinterSettings::DevMode()
{
    if (!HasPrinter())
        return nullptr;
    if (!m_devMode)
        m_devMode.reset(new HGLOBAL__ {this, DEVMODE {DMORIENT_PORTRAIT}, 0});
    return m_devMode.get();
}
