#pragma once
// The parameter store and the "Parameters" dialog in one object, g_paramBox: the dialog's
// fields exchange their values directly with these members, and the plot, the toolbar
// commands and the points grid read and write them by name.

#include "platform/dialog.h"

class CDataExchange;
class CVelkonarView;

// Slots of CParamBox::m_sumDeltaSq: previous line 3 comes first and the current line last.
constexpr int kSumPrevLine3 = 0;
constexpr int kSumPrevLine2 = 1;
constexpr int kSumPrevLine1 = 2;
constexpr int kSumCurrentLine = 3;
constexpr int kSumCount = 4;

// The slot of m_sumDeltaSq that holds previous line 1, 2 or 3.
constexpr int SumSlotOfPrevLine(int line)
{
    return kSumCurrentLine - line;
}

// The previous lines are indexed 0, 1, 2 for lines 1, 2, 3 in m_prevShown, m_prevCa0,
// m_prevK and m_prevN.
constexpr int kPrevLineCount = 3;

class CParamBox : public CDialog
{
public:
    explicit CParamBox(CWnd *pParent = nullptr);
    ~CParamBox() override;

    // Asks the view recorded in m_pView, if any, to repaint its whole client area later.
    void RequestViewRepaint();
    // Looks the points grid up afresh into g_pPointsGrid, repaints its squared-difference
    // column and activates its sheet again, which has every point recomputed against the
    // current line. Does nothing when the grid cannot be found.
    void RefreshPointsGrid();

    // Sums of squared differences against the measured points, in the slots above.
    double m_sumDeltaSq[kSumCount];
    // Previous line i + 1 is shown: drawn, listed in the table and summed.
    int m_prevShown[kPrevLineCount];
    // The view that every change of the store asks to repaint; not owned.
    CVelkonarView *m_pView;
    // The current line.
    double m_Ca0;
    double m_k;
    double m_N;
    // The toolbar's steps of the current line's values.
    double m_Ca0Inc;
    double m_kInc;
    double m_NInc;
    // Previous lines 1 to 3 (index 0 to 2).
    double m_prevCa0[kPrevLineCount];
    double m_prevK[kPrevLineCount];
    double m_prevN[kPrevLineCount];
    // Time at the right end of the time axis (the left end is time 0).
    double m_timeScale;
    // 1 while "Freeze Time Scale" is checked.
    int m_bFreezeTimeScale;
    // 1 while "Compensate k with N change" is checked.
    int m_bCompensateK;

protected:
    // The 13 number fields and the 2 check boxes, in both directions.
    void DoDataExchange(CDataExchange *pDX) override;
    // OK and Enter: hides the dialog, then takes the fields into the store.
    void OnOK() override;
    // Esc: hides the dialog without taking any field.
    void OnCancel() override;

    // Any change of a current-line field takes every field into the store.
    void OnChangeReactionOrder();
    void OnChangeRateConstant();
    void OnChangeInitialConcentration();
    void OnCopyCurrentLine1();
    void OnCopyCurrentLine2();
    void OnCopyCurrentLine3();
    void OnRemove1();
    void OnRemove2();
    void OnRemove3();
    void OnFreezeTimeScale();
    void OnCompensateK();

    DECLARE_MESSAGE_MAP()

private:
    void TakeFieldsAndRefresh();
    // Previous line index 0 to 2 for lines 1 to 3.
    void CopyCurrentLineTo(int line);
    void RemovePreviousLine(int line);
};
