#include "platform/printstatus.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

struct PrintStatusBox::Box
{
    // A parent deleted while the box is up takes the box along.
    QPointer<QDialog> dialog;
    QLabel *page = nullptr;
};

namespace {
// Shows what the box shows now: only painting, no input, so that nothing else runs meanwhile.
void paintNow()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

PrintStatusBox::PrintStatusBox(
    QWidget *pParent, const std::string &document, const std::string &printer)
    : m_box(std::make_unique<Box>())
{
    auto *dialog = new QDialog(pParent);
    dialog->setWindowTitle(QStringLiteral("Printing"));
    auto *layout = new QVBoxLayout(dialog);
    for (const QString &text : {QString::fromStdString(document),
             QStringLiteral("on %1").arg(QString::fromStdString(printer))}) {
        auto *label = new QLabel(text, dialog);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    m_box->page = new QLabel(dialog);
    layout->addWidget(m_box->page);
    m_box->dialog = dialog;
    dialog->show();
    paintNow();
}

PrintStatusBox::~PrintStatusBox()
{
    delete m_box->dialog.data();
}

void PrintStatusBox::SetPage(unsigned page)
{
    if (!m_box->dialog)
        return;
    m_box->page->setText(QStringLiteral("Page %1").arg(page));
    paintNow();
}
