#pragma once
// What one print or print preview knows about itself while the view prepares and prints it:
// how it was asked for, the printer it goes to, and the page under way.

#include "platform/types.h"

#include <memory>
#include <string>

class QPrinter;

class CPrintInfo
{
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo &) = delete;
    CPrintInfo &operator=(const CPrintInfo &) = delete;

    BOOL m_bPreview = FALSE; // print preview
    BOOL m_bDirect = FALSE; // printing without the Print dialog (command line)
    BOOL m_bContinuePrinting = TRUE; // the view's per-page preparation clears it to stop
    UINT m_nCurPage = 1;

    // The printer the job goes to: the application's, or one made for this job; null until
    // the preparation has one.
    QPrinter *GetPrinter() const { return m_pPrinter; }
    void SetPrinter(QPrinter *printer) { m_pPrinter = printer; }
    // Makes this job's own printer: the named printer with its own default settings. False
    // when no such printer exists.
    BOOL CreatePrinterFor(const std::string &printerName);

private:
    QPrinter *m_pPrinter = nullptr;
    std::unique_ptr<QPrinter> m_pOwnPrinter;
};
