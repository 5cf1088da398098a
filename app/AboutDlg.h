#pragma once
// The About box: template 100 with the program's name and version, its rights line and the
// application icon. OK, Esc and the close box close it through the dialog's own handling.

#include "platform/dialog.h"

class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    void DoDataExchange(CDataExchange *pDX) override;

    DECLARE_MESSAGE_MAP()
};
