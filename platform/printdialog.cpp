#include "platform/printdialog.h"

#include "platform/types.h"

#include <QDialog>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <utility>

namespace {
PrintDialogHook &currentHook()
{
    static PrintDialogHook hook;
    return hook;
}
} // namespace

PrintDialogHook AfxSetPrintDialogHook(PrintDialogHook hook)
{
    return std::exchange(currentHook(), std::move(hook));
}

// The dialog lives on the heap, so that a parent deleted while it is up takes it along; a
// dialog gone that way counts as cancelled.
int AfxDoPrintDialog(QWidget *pParent, PrintDialogKind kind, QPrinter *printer)
{
    if (const PrintDialogHook &hook = currentHook())
        return hook(kind, printer);
    QPointer<QDialog> dialog;
    if (kind == PrintDialogKind::Print) {
        auto *print = new QPrintDialog(printer, pParent);
        // One page: no range, no selection, no current page to choose.
        print->setOptions(
            QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        dialog = print;
    } else {
        dialog = new QPageSetupDialog(printer, pParent);
    }
    const int result = dialog->exec();
    if (!dialog)
        return IDCANCEL;
    delete dialog.data();
    return result == QDialog::Accepted ? IDOK : IDCANCEL;
}
