/*
 * Passes WM_NCCREATE on unchanged and deletes the attached object after the window's last message.
 */
#include "grid/xypairswnd.h"

BEGIN_MESSAGE_MAP(CXYPairsWnd, CXYPairs)
ON_WM_NCCREATE()
END_MESSAGE_MAP()

CXYPairsWnd::CXYPairsWnd() = default;
CXYPairsWnd::~CXYPairsWnd() = default;

BOOL CXYPairsWnd::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CWnd::OnNcCreate(lpCreateStruct);
}

void CXYPairsWnd::PostNcDestroy()
{
    delete this;
}
