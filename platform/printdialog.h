#pragma once
// The system's Print and Print Setup dialogs, behind a seam: tests answer them through a hook
// instead of a real dialog, as they answer message boxes and file dialogs. Both dialogs work
// on the printer they are given; what the user changes there is changed in that printer.

#include <functional>

class QPrinter;
class QWidget;

enum class PrintDialogKind {
    Print, // choose the printer and print (QPrintDialog)
    PrintSetup, // paper and orientation of the printer (QPageSetupDialog)
};

// Answers a dialog: IDOK or IDCANCEL. The hook may change the printer as a user would (choose
// the orientation, print to a file).
using PrintDialogHook = std::function<int(PrintDialogKind kind, QPrinter *printer)>;

// Installs a hook that answers every such dialog (an empty hook restores the real dialogs).
// Returns the hook that was in place.
PrintDialogHook AfxSetPrintDialogHook(PrintDialogHook hook);

// Shows the dialog on the printer (or asks the hook); returns IDOK or IDCANCEL.
int AfxDoPrintDialog(QWidget *pParent, PrintDialogKind kind, QPrinter *printer);
