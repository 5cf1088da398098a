#include "app/MainFrm.h"

#include "platform/cmdtarget.h"

// View > "Parameter Box" and its check mark: still to be written.
void CMainFrame::OnParameterBox() { }

void CMainFrame::OnUpdateParameterBox(CCmdUI * /*pCmdUI*/) { }
