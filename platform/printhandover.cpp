#include "platform/printhandover.h"

#include <QPainter>
#include <QPrinter>

#include <cups/cups.h>

namespace {

// A job for a queue goes through the print system; one with a file name, or in PDF format,
// is written by Qt itself.
bool GoesToAQueue(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

} // namespace

// Qt's CUPS engine submits the job with cupsPrintFile when the painter ends and ignores its
// result. Every CUPS request records its answer for the calling thread, so the answer that
// stands right after the painter's end, on this thread, is the answer to that submission.
bool AfxEndPrintJob(QPainter &painter, QPrinter &printer)
{
    const bool toQueue = GoesToAQueue(printer);
    if (!painter.end())
        return false;
    if (printer.printerState() == QPrinter::Error)
        return false;
    return !toQueue || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}
