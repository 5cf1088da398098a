#pragma once
// The parameter store: the data of the one "Parameters" dialog object g_paramBox. The plot,
// the toolbar commands, the dialog and the points grid read and write these members directly.

class CVelkonarView;
class CWnd;

class CParamBox
{
public:
    explicit CParamBox(CWnd *pParent = nullptr);

    // Sums of squared differences: previous line 3, previous line 2, previous line 1, and the
    // current line last.
    double m_sumDeltaSq[4] = {0.0, 0.0, 0.0, 0.0};
    // Previous lines 1 to 3 are drawn, listed in the table and summed.
    int m_prevShown[3] = {0, 0, 0};
    // The view that every change of the store asks to repaint (not owned).
    CVelkonarView *m_pView = nullptr;
    // The current line.
    double m_Ca0 = 1.0;
    double m_k = 0.05;
    double m_N = 1.0;
    // Toolbar steps.
    double m_Ca0Inc = 1.0;
    double m_kInc = 0.01;
    double m_NInc = 0.1;
    // Previous lines 1 to 3.
    double m_prevCa0[3] = {0.0, 0.0, 0.0};
    double m_prevK[3] = {0.0, 0.0, 0.0};
    double m_prevN[3] = {0.0, 0.0, 0.0};
    // Time at the right end of the time axis (the left end is time 0).
    double m_timeScale = 0.0;
    int m_bFreezeTimeScale = 0;
    int m_bCompensateK = 0;
};

inline CParamBox::CParamBox(CWnd *) { }
