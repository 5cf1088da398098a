// What the "Parameters" dialog does when the user types, clicks, presses Enter or Esc. The
// handlers do not look at the result of an exchange: a field that is not a number has
// already been reported by the exchange, and the handler goes on with what did reach the
// store.

#include "params/ParamBox.h"

#include "gridkit/gwgrid.h"
#include "params/SharedState.h"
#include "plot/VelkonarView.h"
#include "res/resource.h"

BEGIN_MESSAGE_MAP(CParamBox, CDialog)
ON_EN_CHANGE(IDC_REACTION_ORDER, OnChangeReactionOrder)
ON_EN_CHANGE(IDC_RATE_CONSTANT, OnChangeRateConstant)
ON_EN_CHANGE(IDC_INITIAL_CONCENTRATION, OnChangeInitialConcentration)
ON_BN_CLICKED(IDC_COPY_CURRENT_LINE1, OnCopyCurrentLine1)
ON_BN_CLICKED(IDC_COPY_CURRENT_LINE2, OnCopyCurrentLine2)
ON_BN_CLICKED(IDC_COPY_CURRENT_LINE3, OnCopyCurrentLine3)
ON_BN_CLICKED(IDC_REMOVE1, OnRemove1)
ON_BN_CLICKED(IDC_REMOVE2, OnRemove2)
ON_BN_CLICKED(IDC_REMOVE3, OnRemove3)
ON_BN_CLICKED(IDC_FREEZE_TIME_SCALE, OnFreezeTimeScale)
ON_BN_CLICKED(IDC_COMPENSATE_K, OnCompensateK)
END_MESSAGE_MAP()

void CParamBox::RequestViewRepaint()
{
    if (m_pView != nullptr)
        m_pView->Invalidate(TRUE);
}

void CParamBox::RefreshPointsGrid()
{
    g_pPointsGrid = g_pParamBoxWnd ? g_pParamBoxWnd->GetDlgItem(IDC_POINTS_GRID) : nullptr;
    auto *pGrid = dynamic_cast<CGWGrid *>(g_pPointsGrid);
    if (pGrid == nullptr)
        return;
    pGrid->RedrawColumns(3, 3, TRUE);
    // Activating the sheet again ends an edit under way and has every point's squared
    // difference recomputed, so the column just invalidated paints the new values.
    pGrid->ActivateSheet(0);
}

// Each keystroke, deletion or paste in a current-line field.
void CParamBox::TakeFieldsAndRefresh()
{
    UpdateData(TRUE);
    RequestViewRepaint();
    RefreshPointsGrid();
}

void CParamBox::OnChangeReactionOrder()
{
    TakeFieldsAndRefresh();
}

void CParamBox::OnChangeRateConstant()
{
    TakeFieldsAndRefresh();
}

void CParamBox::OnChangeInitialConcentration()
{
    TakeFieldsAndRefresh();
}

// Copies the current line as it stands in the store: text typed but not yet taken is not
// copied, and every field shows the store afterwards.
void CParamBox::CopyCurrentLineTo(int line)
{
    m_prevCa0[line] = m_Ca0;
    m_prevK[line] = m_k;
    m_prevN[line] = m_N;
    m_prevShown[line] = 1;
    UpdateData(FALSE);
    RequestViewRepaint();
}

void CParamBox::OnCopyCurrentLine1()
{
    CopyCurrentLineTo(0);
}

void CParamBox::OnCopyCurrentLine2()
{
    CopyCurrentLineTo(1);
}

void CParamBox::OnCopyCurrentLine3()
{
    CopyCurrentLineTo(2);
}

void CParamBox::RemovePreviousLine(int line)
{
    m_prevCa0[line] = 0.0;
    m_prevK[line] = 0.0;
    m_prevN[line] = 0.0;
    UpdateData(FALSE);
    m_prevShown[line] = 0;
    RequestViewRepaint();
}

void CParamBox::OnRemove1()
{
    RemovePreviousLine(0);
}

void CParamBox::OnRemove2()
{
    RemovePreviousLine(1);
}

void CParamBox::OnRemove3()
{
    RemovePreviousLine(2);
}

// The box has toggled itself already; the flag still holds the state before the click. The
// handler sets the flag itself, so flag and box agree even when the exchange stops early.
void CParamBox::OnFreezeTimeScale()
{
    CWnd *pTimeScale = GetDlgItem(IDC_TIME_SCALE);
    if (m_bFreezeTimeScale == 1) {
        if (pTimeScale != nullptr)
            pTimeScale->EnableWindow(FALSE);
        m_bFreezeTimeScale = 0;
        UpdateData(TRUE);
    } else {
        if (pTimeScale != nullptr)
            pTimeScale->EnableWindow(TRUE);
        m_bFreezeTimeScale = 1;
        // Shows the time scale that the latest paint set.
        UpdateData(FALSE);
    }
    RequestViewRepaint();
}

// The flag follows the box only when the exchange gets as far as the box.
void CParamBox::OnCompensateK()
{
    UpdateData(TRUE);
    RequestViewRepaint();
}

void CParamBox::OnOK()
{
    ShowWindow(SW_HIDE);
    g_bParamBoxVisible = 0;
    // Takes the fields; a field that is not a number leaves the dialog hidden all the same.
    CDialog::OnOK();
}

void CParamBox::OnCancel()
{
    ShowWindow(SW_HIDE);
    g_bParamBoxVisible = 0;
}
