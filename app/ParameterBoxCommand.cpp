// View > "Parameter Box": shows or hides the "Parameters" dialog, and its check mark.

#include "app/MainFrm.h"

#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/cmdtarget.h"

// Decides by whether the dialog's window is visible now, not by the flag. Hiding takes the
// fields into the store; showing shows the store in the fields. Before the first paint has
// made the dialog's window only the flag is set, and that paint shows the dialog.
void CMainFrame::OnParameterBox()
{
    if (g_paramBox.GetSafeHwnd() == nullptr) {
        g_bParamBoxVisible = 1;
        return;
    }
    if (g_paramBox.IsWindowVisible()) {
        g_paramBox.ShowWindow(SW_HIDE);
        g_bParamBoxVisible = 0;
        g_paramBox.UpdateData(TRUE);
    } else {
        g_paramBox.ShowWindow(SW_SHOW);
        g_bParamBoxVisible = 1;
        g_paramBox.UpdateData(FALSE);
        g_paramBox.RefreshPointsGrid();
    }
}

void CMainFrame::OnUpdateParameterBox(CCmdUI *pCmdUI)
{
    pCmdUI->SetCheck(g_bParamBoxVisible != 0 ? 1 : 0);
}
