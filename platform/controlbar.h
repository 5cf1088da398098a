#pragma once
// Bars of a frame (toolbar, status bar): child windows of the frame whose widgets the frame
// places in its bar areas rather than in its client area.

#include "platform/wnd.h"

// Bar styles.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0080;

// Toolbar button style: flat buttons (what Qt's toolbar draws anyway).
constexpr DWORD TBSTYLE_FLAT = 0x0800;

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    // Lets the bar dock on the sides named (CBRS_ALIGN_*), or none.
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetBarStyle() const { return m_dwStyle; }
    DWORD GetDockStyle() const { return m_dwDockStyle; }

protected:
    CControlBar() = default;

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
};
