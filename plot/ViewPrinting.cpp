// Printing and print preview of the plot: every print and preview is turned to landscape in
// the application's printer settings before the framework prepares it. The page itself is
// the view's paint.
#include "plot/VelkonarView.h"

#include "platform/printersettings.h"
#include "platform/winapp.h"

// The landscape setting changes the application's own settings, not a copy: it stays for the
// rest of the run, over whatever Print Setup chose. Without a printer there is no device
// mode to change, and the framework's preparation asks for a printer.
BOOL CVelkonarView::OnPreparePrinting(CPrintInfo *pInfo)
{
    CWinApp *pApp = AfxGetApp();
    PRINTDLG pd;
    if (pApp && pApp->GetPrinterDeviceDefaults(&pd) && pd.hDevMode != nullptr) {
        auto *pDevMode = static_cast<DEVMODE *>(GlobalLock(pd.hDevMode));
        pDevMode->dmOrientation = DMORIENT_LANDSCAPE;
        GlobalUnlock(pd.hDevMode);
    }
    return DoPreparePrinting(pInfo);
}

void CVelkonarView::OnBeginPrinting(CDC *, CPrintInfo *) { }

void CVelkonarView::OnEndPrinting(CDC *, CPrintInfo *) { }
