#include "platform/printersettings.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

struct HGLOBAL__
{
    CPrinterSettings *owner;
    DEVMODE devMode;
    int locks;
};

namespace {
DefaultPrinterLookup g_defaultPrinterLookup;
} // namespace

DefaultPrinterLookup AfxSetDefaultPrinterLookup(DefaultPrinterLookup lookup)
{
    DefaultPrinterLookup previous = std::move(g_defaultPrinterLookup);
    g_defaultPrinterLookup = std::move(lookup);
    return previous;
}

std::string AfxGetDefaultPrinterName()
{
    if (g_defaultPrinterLookup)
        return g_defaultPrinterLookup();
    return QPrinterInfo::defaultPrinterName().toStdString();
}

void AfxUsePrintableArea(QPrinter *printer)
{
    const QPageLayout layout = printer->pageLayout();
    printer->setPageMargins(layout.minimumMargins(), layout.units());
}

// ---------------------------------------------------------------- device-mode block

void *GlobalLock(HGLOBAL hMem)
{
    if (hMem == nullptr)
        return nullptr;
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
    if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull())
        return false;
    QPrinter *printer = Printer();
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setPrinterName(name);
    if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != name)
        return false;
    m_strPrinterName = name.toStdString();
    return true;
}

void CPrinterSettings::KeepDialogChoice()
{
    const QPrinter *printer = Printer();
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
