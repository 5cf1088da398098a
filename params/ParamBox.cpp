#include "params/ParamBox.h"

#include "platform/ddx.h"
#include "res/resource.h"

CParamBox::CParamBox(CWnd *pParent)
    : CDialog(IDD_PARAMBOX, pParent)
    , m_sumDeltaSq {0.0, 0.0, 0.0, 0.0}
    , m_prevShown {0, 0, 0}
    , m_pView(nullptr)
    , m_Ca0(1.0)
    , m_k(0.05)
    , m_N(1.0)
    , m_Ca0Inc(1.0)
    , m_kInc(0.01)
    , m_NInc(0.1)
    , m_prevCa0 {0.0, 0.0, 0.0}
    , m_prevK {0.0, 0.0, 0.0}
    , m_prevN {0.0, 0.0, 0.0}
    , m_timeScale(0.0)
    , m_bFreezeTimeScale(0)
    , m_bCompensateK(0)
{ }

// The one object is a global; its window has gone with the main frame before it is destroyed.
CParamBox::~CParamBox() = default;

// The current line first (Ca0, k, N), then the previous lines by value (every Ca0, every k,
// every N), the time scale and the two check boxes. A field that is not a number ends the
// exchange there: the members before it have taken their new values, it and those after it
// keep theirs.
void CParamBox::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INITIAL_CONCENTRATION, m_Ca0);
    DDX_Text(pDX, IDC_RATE_CONSTANT, m_k);
    DDX_Text(pDX, IDC_REACTION_ORDER, m_N);
    DDX_Text(pDX, IDC_PREV_CA01, m_prevCa0[0]);
    DDX_Text(pDX, IDC_PREV_CA02, m_prevCa0[1]);
    DDX_Text(pDX, IDC_PREV_CA03, m_prevCa0[2]);
    DDX_Text(pDX, IDC_PREV_K1, m_prevK[0]);
    DDX_Text(pDX, IDC_PREV_K2, m_prevK[1]);
    DDX_Text(pDX, IDC_PREV_K3, m_prevK[2]);
    DDX_Text(pDX, IDC_PREV_N1, m_prevN[0]);
    DDX_Text(pDX, IDC_PREV_N2, m_prevN[1]);
    DDX_Text(pDX, IDC_PREV_N3, m_prevN[2]);
    DDX_Text(pDX, IDC_TIME_SCALE, m_timeScale);
    DDX_Check(pDX, IDC_FREEZE_TIME_SCALE, m_bFreezeTimeScale);
    DDX_Check(pDX, IDC_COMPENSATE_K, m_bCompensateK);
}
