#include "platform/printinfo.h"

#include "platform/printersettings.h"

#include <QPrinter>
#include <QPrinterInfo>

CPrintInfo::CPrintInfo() = default;

CPrintInfo::~CPrintInfo() = default;

// Qt falls back to the default printer for a name it does not know; this job must not.
BOOL CPrintInfo::CreatePrinterFor(const std::string &printerName)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printerName));
    if (printerName.empty() || info.isNull())
        return FALSE;
    m_pOwnPrinter = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    AfxTakePrinterDefaults(m_pOwnPrinter.get());
    m_pPrinter = m_pOwnPrinter.get();
    return TRUE;
}
