#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace {

AfxMessageBoxHandler &currentHandler()
{
    static AfxMessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon iconOf(UINT nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int showQMessageBox(const std::string &text, UINT nType)
{
    QMessageBox box(iconOf(nType), QCoreApplication::applicationName(),
        QString::fromStdString(text), QMessageBox::NoButton, QApplication::activeWindow());
    if ((nType & MB_TYPEMASK) == MB_YESNOCANCEL) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

} // namespace

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    const std::string text = lpszText ? lpszText : "";
    if (const AfxMessageBoxHandler &handler = currentHandler())
        return handler(text, nType);
    return showQMessageBox(text, nType);
}

AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}
