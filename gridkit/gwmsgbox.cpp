/*
 * A function-local static holds the answerer, built on first use. When it is set it takes every
 * question and report; otherwise a real box over the active window is shown.
 */
#include "gridkit/gwmsgbox.h"

#include "platform/types.h"

#include <QApplication>
#include <QMessageBox>

namespace {

GWMessageBoxAnswerer &Answerer()
{
    static GWMessageBoxAnswerer answerer;
    return answerer;
}

QWidget *BoxParent()
{
    return QApplication::activeWindow();
}

} // namespace

void GWSetMessageBoxAnswerer(GWMessageBoxAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

int GWAskYesNoCancel(const QString &text)
{
    if (Answerer())
        return Answerer()(text);
    const auto button = QMessageBox::question(BoxParent(), QApplication::applicationName(), text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return IDYES;
    // Any button other than Yes and No reads as IDCANCEL.
    return button == QMessageBox::No ? IDNO : IDCANCEL;
}

void GWShowError(const QString &text)
{
    if (Answerer()) {
        Answerer()(text);
        return;
    }
    QMessageBox::warning(BoxParent(), QApplication::applicationName(), text);
}
