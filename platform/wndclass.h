#pragma once
// Window classes: a registry of named window procedures with their attributes, per instance,
// and the creation of a window of a registered class.

#include "platform/types.h"

#include <cstdint>

class CWnd;
class QWidget;
struct CREATESTRUCT;

struct HICON__;
using HICON = HICON__ *;
struct HBRUSH__;
using HBRUSH = HBRUSH__ *;
// A cursor: the shape of the mouse pointer over a window of the class.
struct HCURSOR__
{
    int shape; // a Qt::CursorShape
};
using HCURSOR = HCURSOR__ *;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_PARENTDC = 0x0080;

#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCTSTR>(std::uintptr_t(WORD(i))))
#define IDC_ARROW MAKEINTRESOURCE(32512)

struct WNDCLASS
{
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCTSTR lpszMenuName = nullptr;
    LPCTSTR lpszClassName = nullptr;
};
using LPWNDCLASS = WNDCLASS *;

// The application module's own instance.
HINSTANCE AfxGetInstanceHandle();

// The attributes of the class of that name (case does not matter) registered in the
// instance, or among the predefined classes ("edit", instance null). The names in the
// result stay valid for the run.
BOOL GetClassInfo(HINSTANCE hInstance, LPCTSTR lpszClassName, LPWNDCLASS lpWndClass);
// Registers the class; FALSE (and a trace) when the instance has a class of that name already.
BOOL AfxRegisterClass(WNDCLASS *lpWndClass);

// A standard cursor (IDC_ARROW), or null for one the layer does not know.
HCURSOR AfxLoadStandardCursor(LPCTSTR lpszCursorName);

// Creates a window: of the class cs.lpszClass (looked up in cs.hInstance, then among the
// predefined classes; null for a plain window), child of cs.hwndParent with control id
// cs.hMenu when cs.style has WS_CHILD, else a pop-up owned by cs.hwndParent. The window gets
// its class's procedure, then WM_NCCREATE and WM_CREATE (lParam &cs) through its procedure as
// it stands at each message, so that the first message may replace it. An object passed as
// pWndInit is attached before the first message (the class procedure becomes its superclass
// procedure); a widget passed shows the window from the start, else the window gets a plain
// widget when the messages made none. Returns null when the class is unknown, WM_NCCREATE
// answers FALSE or WM_CREATE answers -1.
HWND AfxCreateWindow(CREATESTRUCT &cs, CWnd *pWndInit = nullptr, QWidget *widget = nullptr);
