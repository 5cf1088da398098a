#include "params/ParamBox.h"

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
