#include "grid/xypairs.h"
#include "grid/xypairswnd.h"
#include "platform/wndclass.h"

BOOL CXYPairs::RegisterWndClass(HINSTANCE hInstance)
{
    if (!hInstance)
        hInstance = AfxGetInstanceHandle();
    LPCTSTR className = RUNTIME_CLASS(CXYPairs)->m_lpszClassName;

    WNDCLASS wc;
    if (GetClassInfo(hInstance, className, &wc))
        return wc.lpfnWndProc == &CXYPairs::ClassWndProc;

    // The edit class lends its attributes only; its procedure is never used.
    const BOOL bHaveEdit = GetClassInfo(nullptr, "edit", &wc);
    ASSERT(bHaveEdit);
    (void)bHaveEdit;
    wc.lpfnWndProc = &CXYPairs::ClassWndProc;
    wc.hInstance = hInstance;
    wc.lpszClassName = className;
    wc.hCursor = AfxLoadStandardCursor(IDC_ARROW);
    return AfxRegisterClass(&wc);
}

// Runs for the first message of each new window only: it attaches a control object and
// hands the window to the framework's procedure, which gets every later message directly.
// A failed allocation throws (std::bad_alloc) before anything is attached.
LRESULT CXYPairs::ClassWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd *pWnd = new CXYPairsWnd;
    pWnd->Attach(hWnd);
    // Default processing ends in the layer's default procedure, not in this one again.
    pWnd->m_pfnSuper = nullptr;
    const WNDPROC afxWndProc = AfxGetAfxWndProc();
    SubclassWindow(hWnd, afxWndProc);
    return afxWndProc(hWnd, message, wParam, lParam);
}
