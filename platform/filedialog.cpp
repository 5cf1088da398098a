#include "platform/filedialog.h"

#include "platform/filename.h"

#include <QFileDialog>

namespace {
FileDialogHook &hook()
{
    static FileDialogHook installed;
    return installed;
}
} // namespace

void AfxSetFileDialogHook(FileDialogHook newHook)
{
    hook() = std::move(newHook);
}

bool AfxPromptFileName(QWidget *pParent, const FileDialogRequest &request, std::string &path)
{
    if (hook())
        return hook()(request, path);
    // The filter's text says "*.*", which on Linux would hide every name without a dot;
    // the dialog matches every file, as the filter means.
    QFileDialog dialog(pParent, QString::fromStdString(request.strTitle));
    dialog.setNameFilter(QStringLiteral("%1 (*)").arg(
        QString::fromStdString(request.strFilter).section(QLatin1Char('('), 0, 0).trimmed()));
    if (request.bOpen) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(AfxShownFileName(request.strFileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = AfxFileNameFromShown(
        dialog.selectedFiles().constFirst(), request.bOpen ? std::string() : request.strFileName);
    return true;
}
