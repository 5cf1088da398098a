#pragma once
// Dialogs built from a dialog template (dlgtemplate.h): modeless with Create, modal with
// DoModal. The dialog's controls tell it of clicks and edits with WM_COMMAND
// (MAKEWPARAM(id, BN_CLICKED or EN_CHANGE), lParam the control); Enter sends the command of
// the focused push button or else of the default button, Esc and the close box IDCANCEL.
//
// Dialog units become pixels through the template font's base units: the average width of
// "A".."Z" "a".."z" (rounded half up, halved) and the font's height; x * baseX / 4 and
// y * baseY / 8.

#include "platform/dlgtemplate.h"
#include "platform/wnd.h"

class QEventLoop;
class CDialog;

// Menu bars of dialogs. A template that names a menu gets its menu bar through this hook,
// which the menu code installs: it is called once the controls exist, before OnInitDialog,
// with the dialog and the template's menu id. The dialog's widget has a QVBoxLayout; the
// hook puts its QMenuBar there with layout()->setMenuBar(), above the client area, which
// keeps its template size. A command chosen there is sent to the dialog as WM_COMMAND and
// goes on to the dialog's owner when the dialog has no handler for it.
using AfxDialogMenuHook = void (*)(CDialog *pDialog, UINT nIDMenu);
// Returns the hook that was installed.
AfxDialogMenuHook AfxSetDialogMenuHook(AfxDialogMenuHook hook);

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd *pParentWnd = nullptr);

    // Modeless: builds the window and every control of the template, in template order; a
    // dialog without a parent is owned by the main window. Hidden unless the template's
    // style has WS_VISIBLE. Ends with OnInitDialog. FALSE when the template is missing or a
    // control cannot be created.
    BOOL Create(UINT nIDTemplate, CWnd *pParentWnd = nullptr);
    // Modal: shows the dialog of the constructor's template until EndDialog and returns its
    // result (IDOK, IDCANCEL), or -1 when the dialog cannot be created.
    virtual int DoModal();
    // Modal: ends the dialog with the result. Modeless: only hides it.
    void EndDialog(int nResult);

    BOOL OnCmdMsg(UINT nID, int nCode, void *pExtra) override;

    // Dialog units of this dialog's template font to pixels.
    void MapDialogRect(LPRECT lpRect) const;

protected:
    // The data exchange into the controls.
    virtual BOOL OnInitDialog();
    // OK: takes the fields into the members; on failure the dialog stays as it is.
    virtual void OnOK();
    virtual void OnCancel();
    void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(const DLGTEMPLATE &dlgTemplate, CWnd *pOwner);
    BOOL CreateControls(const DLGTEMPLATE &dlgTemplate);

    UINT m_nIDTemplate = 0;
    CWnd *m_pParentWnd = nullptr;
    int m_baseUnitX = 0;
    int m_baseUnitY = 0;
    UINT m_nIDDefault = IDOK;
    bool m_bModal = false;
    bool m_bModalEnded = false;
    QEventLoop *m_pModalLoop = nullptr;
    int m_nModalResult = -1;
};
