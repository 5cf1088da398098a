#pragma once
// The application's one set of printer settings: which printer, and its device mode (here
// only the orientation). Print Setup, printing and print preview all use it, through one
// QPrinter that lives for the run. Until the defaults are taken or a printer is chosen in a
// dialog, the set names no printer.
//
// The device mode is reached as in the framework idiom: GetPrinterDeviceDefaults hands out
// the set's own handle, GlobalLock gives its DEVMODE and GlobalUnlock writes what was changed
// back into the printer, so a change through the handle is a change of the set itself.

#include "platform/mapping.h"
#include "platform/types.h"

#include <functional>
#include <memory>
#include <string>

class QPainter;
class QPrinter;

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

// The device mode: the printer setting that can be changed through it, the orientation.
struct DEVMODE
{
    short dmOrientation; // DMORIENT_PORTRAIT or DMORIENT_LANDSCAPE
};

// A handle to the device-mode block of a set of printer settings.
struct HGLOBAL__;
using HGLOBAL = HGLOBAL__ *;

// The block's DEVMODE, refreshed from the printer; null for a null handle.
void *GlobalLock(HGLOBAL hMem);
// Writes the DEVMODE back into the printer once the last lock goes. Returns whether the block
// is still locked.
BOOL GlobalUnlock(HGLOBAL hMem);

// What GetPrinterDeviceDefaults fills in.
struct PRINTDLG
{
    HGLOBAL hDevMode = nullptr; // the set's device mode, or null without a printer
};

class CPrinterSettings
{
public:
    CPrinterSettings();
    ~CPrinterSettings();
    CPrinterSettings(const CPrinterSettings &) = delete;
    CPrinterSettings &operator=(const CPrinterSettings &) = delete;

    // The printer of the set, made at the first use (naming no printer yet).
    QPrinter *Printer();
    // Whether the set names a printer (taken as the default or chosen in a dialog).
    bool HasPrinter() const { return !m_strPrinterName.empty(); }
    // Takes the default printer with its own settings into the set. False when no printer is
    // set up; the set then stays as it was.
    bool TakeDefaultPrinter();
    // After a dialog on Printer() was confirmed: a printer chosen there becomes the set's.
    void KeepDialogChoice();
    // "Print to file" holds for one job: afterwards the set prints on its printer again.
    void DropOutputFile();
    // The end of a print or preview on pJobPrinter: when that was the set's own printer, a
    // file chosen for the job is dropped.
    void EndJobOn(const QPrinter *pJobPrinter);
    // The set's device mode, null while it names no printer.
    HGLOBAL DevMode();

private:
    std::unique_ptr<QPrinter> m_printer;
    std::string m_strPrinterName;
    std::unique_ptr<HGLOBAL__> m_devMode;
};

// The drawing surface of a job is the printable area of the page: the printer's least margins
// (none for a PDF printer), not Qt's default margins. Applied before each job, preview and
// printer dialog, since choosing another printer or paper brings other least margins.
//
// A printer states its margins for the sheet in portrait. A landscape page lies on the sheet
// turned a quarter counterclockwise (its top along the sheet's left edge, as the print system
// turns it), so the page's margins are the sheet's turned with it. Qt hands out the portrait
// margins unturned for a landscape page and refuses margins below them, so the page is laid
// out on the whole sheet (full-page mode) with the turned margins kept beside it; a page is
// then drawn through AfxPrintableSurface.
void AfxUsePrintableArea(QPrinter *printer);

// The surface of one printed or previewed page: the painter moves onto the printable area of
// the printer's page, whose size this returns in printer dots and 0.01 mm.
DeviceExtents AfxPrintableSurface(QPainter &painter, const QPrinter &printer);

// A printer starts from its own defaults: the paper that its queue names as default and the
// orientation that the queue asks for (portrait unless it asks for landscape).
void AfxTakePrinterDefaults(QPrinter *printer);

// The name of the system's default printer, or empty when no printer is set up. Tests
// replace the lookup to stand for a machine without printers; an empty function restores the
// print system's own. Returns the lookup that was in place.
using DefaultPrinterLookup = std::function<std::string()>;
DefaultPrinterLookup AfxSetDefaultPrinterLookup(DefaultPrinterLookup lookup);
std::string AfxGetDefaultPrinterName();
