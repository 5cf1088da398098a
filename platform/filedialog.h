#pragma once
// The framework's "Open" and "Save As" file dialogs, behind a seam: tests answer them
// through a hook instead of a real dialog, as they answer message boxes.

#include <functional>
#include <string>

class QWidget;

struct FileDialogRequest
{
    bool bOpen; // "Open" (an existing file) or "Save As"
    std::string strTitle; // the dialog's caption
    std::string strFileName; // the name proposed (Save As: the document's title)
    std::string strFilter; // the filter's display text, "All Files (*.*)"
};

// Answers a file dialog: true with the chosen path, false for Cancel.
using FileDialogHook = std::function<bool(const FileDialogRequest &, std::string &path)>;

// Installs a hook that answers every file dialog (an empty hook restores the real dialog).
void AfxSetFileDialogHook(FileDialogHook hook);

// Shows the dialog (or asks the hook). Returns true and the chosen path, false on Cancel.
bool AfxPromptFileName(QWidget *pParent, const FileDialogRequest &request, std::string &path);
