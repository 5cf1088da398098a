#pragma once
// Basic value types of the framework idiom that applications of this layer are written in:
// integers of fixed width, colours, points, sizes and rectangles, window handles and message
// ids.

#include <cstdint>

using BOOL = int;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCTSTR = const char *;
using LPTSTR = char *;

// A colour as 0x00BBGGRR.
using COLORREF = DWORD;
constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(BYTE(r)) | (COLORREF(BYTE(g)) << 8) | (COLORREF(BYTE(b)) << 16);
}
constexpr int GetRValue(COLORREF c)
{
    return int(c & 0xFF);
}
constexpr int GetGValue(COLORREF c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c)
{
    return int((c >> 16) & 0xFF);
}

struct POINT
{
    LONG x;
    LONG y;
};
struct SIZE
{
    LONG cx;
    LONG cy;
};
struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT *;

struct CPoint : POINT
{
    CPoint()
        : POINT {0, 0}
    { }
    CPoint(LONG x, LONG y)
        : POINT {x, y}
    { }
};

struct CSize : SIZE
{
    CSize()
        : SIZE {0, 0}
    { }
    CSize(LONG cx, LONG cy)
        : SIZE {cx, cy}
    { }
};

struct CRect : RECT
{
    CRect()
        : RECT {0, 0, 0, 0}
    { }
    CRect(LONG l, LONG t, LONG r, LONG b)
        : RECT {l, t, r, b}
    { }
    CRect(const RECT &r)
        : RECT(r)
    { }
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
};

inline bool operator==(const RECT &a, const RECT &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator==(const POINT &a, const POINT &b)
{
    return a.x == b.x && a.y == b.y;
}
inline bool operator==(const SIZE &a, const SIZE &b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

constexpr WORD LOWORD(std::uintptr_t v)
{
    return WORD(v & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t v)
{
    return WORD((v >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi)
{
    return WPARAM(lo) | (WPARAM(hi) << 16);
}

// A window handle: the layer's own record of one window (see wnd.h).
struct HWND__;
using HWND = HWND__ *;
// A menu handle (see menu.h); a child window's creation parameters carry its id in one.
struct HMENU__;
using HMENU = HMENU__ *;
using HINSTANCE = void *;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Window messages that the layer sends and that its windows handle.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_MOUSEMOVE = 0x0200;

// Notification codes carried in the high word of WM_COMMAND's wParam.
constexpr UINT BN_CLICKED = 0;
constexpr UINT EN_CHANGE = 0x0300;

// Dialog command ids.
constexpr UINT IDOK = 1;
constexpr UINT IDCANCEL = 2;
constexpr UINT IDYES = 6;
constexpr UINT IDNO = 7;
