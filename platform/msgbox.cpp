#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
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

// The box stands over the active window, unless that window is hidden: then it is on its
// way out (a dialog that just ended waits for its deferred deletion). The box lives on the
// heap, so that a parent deleted while the box is up takes it along without freeing anything
// twice; a box gone that way answers as Esc does.
int showQMessageBox(const std::string &text, UINT nType)
{
    QWidget *parent = QApplication::activeWindow();
    if (parent && !parent->isVisible())
        parent = nullptr;
    const bool yesNoCancel = (nType & MB_TYPEMASK) == MB_YESNOCANCEL;
    QPointer<QMessageBox> box = new QMessageBox(iconOf(nType), QCoreApplication::applicationName(),
        QString::fromStdString(text), QMessageBox::NoButton, parent);
    if (yesNoCancel) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->setEscapeButton(QMessageBox::Cancel);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    const int button = box->exec();
    if (!box)
        return yesNoCancel ? IDCANCEL : IDOK;
    delete box.data();
    switch (button) {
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
