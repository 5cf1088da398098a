#pragma once
// The Print and Print Setup dialogs in tests: a ScopedPrintDialogAnswer answers them (and may
// change the printer as a user would), keeping what each one showed. ScopedNoPrinter stands
// for a machine on which no printer is set up.

#include "platform/msgbox.h"
#include "platform/printdialog.h"
#include "platform/printersettings.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class ScopedPrintDialogAnswer
{
public:
    struct Call
    {
        PrintDialogKind kind;
        QPageLayout::Orientation orientation; // as the dialog opened
        QString printerName;
        QMarginsF margins; // of the page, as the dialog opened
    };
    using Answer = std::function<int(PrintDialogKind, QPrinter *)>;

    explicit ScopedPrintDialogAnswer(Answer answer)
        : m_previous(AfxSetPrintDialogHook([this, answer](PrintDialogKind kind, QPrinter *printer) {
            m_calls.push_back({kind, printer->pageLayout().orientation(), printer->printerName(),
                printer->pageLayout().margins()});
            return answer(kind, printer);
        }))
    { }
    // Every dialog answered with this button.
    explicit ScopedPrintDialogAnswer(int button)
        : ScopedPrintDialogAnswer([button](PrintDialogKind, QPrinter *) { return button; })
    { }
    ~ScopedPrintDialogAnswer() { AfxSetPrintDialogHook(m_previous); }
    ScopedPrintDialogAnswer(const ScopedPrintDialogAnswer &) = delete;
    ScopedPrintDialogAnswer &operator=(const ScopedPrintDialogAnswer &) = delete;

    // OK after choosing "Print to file" with this PDF file.
    static Answer ToFile(QString path)
    {
        return [path](PrintDialogKind, QPrinter *printer) {
            printer->setOutputFileName(path);
            return int(IDOK);
        };
    }

    const std::vector<Call> &calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
    PrintDialogHook m_previous;
};

class ScopedNoPrinter
{
public:
    ScopedNoPrinter()
        : m_previous(AfxSetDefaultPrinterLookup([] { return std::string(); }))
    { }
    ~ScopedNoPrinter() { AfxSetDefaultPrinterLookup(std::move(m_previous)); }
    ScopedNoPrinter(const ScopedNoPrinter &) = delete;
    ScopedNoPrinter &operator=(const ScopedNoPrinter &) = delete;

private:
    DefaultPrinterLookup m_previous;
};
