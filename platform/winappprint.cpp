// The application's printer settings: the defaults that printing takes, the Print dialog and
// File > Print Setup.
#include "platform/printdialog.h"
#include "platform/printersettings.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

#include <QCoreApplication>
#include <QWidget>

// The settings are made on the first call; the post routine is registered with each new set and
// runs when the QCoreApplication is destroyed.
CPrinterSettings &CWinApp::GetPrinterSettings()
{
    if (!m_pPrinterSettings) {
        m_pPrinterSettings = std::make_unique<CPrinterSettings>();
        qAddPostRoutine(&CWinApp::ReleasePrinterSettings);
    }
    return *m_pPrinterSettings;
}

// Qt's printers belong to its print-support plugin, which must still be there when they go.
void CWinApp::ReleasePrinterSettings()
{
    // Static, so it reaches the settings through AfxGetApp; it does nothing when there is no
    // application object.
    if (CWinApp *app = AfxGetApp())
        app->m_pPrinterSettings.reset();
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG *pPrintDlg)
{
    CPrinterSettings &settings = GetPrinterSettings();
    // The default printer is taken only when the set has none; FALSE means no printer could be
    // found.
    if (!settings.HasPrinter() && !settings.TakeDefaultPrinter())
        return FALSE;
    pPrintDlg->hDevMode = settings.DevMode();
    return TRUE;
}

QWidget *CWinApp::DialogParent() const
{
    QWidget *widget = m_pMainWnd ? m_pMainWnd->GetWidget() : nullptr;
    // A hidden or missing main window gives null, so the dialogs then have no parent.
    return widget && widget->isVisible() ? widget : nullptr;
}

int CWinApp::DoPrintDialog()
{
    CPrinterSettings &settings = GetPrinterSettings();
    // Whether the default was taken is not checked; the dialog is shown on the set's printer
    // either way.
    if (!settings.HasPrinter())
        settings.TakeDefaultPrinter();
    AfxUsePrintableArea(settings.Printer());
    const int result = AfxDoPrintDialog(DialogParent(), PrintDialogKind::Print, settings.Printer());
    // The dialog's choice becomes the application's settings only on OK.
    if (result == IDOK)
        settings.KeepDialogChoice();
    return result;
}

void CWinApp::OnFilePrintSetup()
{
    CPrinterSettings &settings = GetPrinterSettings();
    if (!settings.HasPrinter())
        settings.TakeDefaultPrinter();
    AfxUsePrintableArea(settings.Printer());
    if (AfxDoPrintDialog(DialogParent(), PrintDialogKind::PrintSetup, settings.Printer()) == IDOK)
        settings.KeepDialogChoice();
}
