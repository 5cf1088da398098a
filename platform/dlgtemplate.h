#pragma once
// Dialog templates as C++ tables. The tool's res/ module registers each template with
// AfxRegisterResource<DLGTEMPLATE>(id, &table); CDialog builds the window from it.
// Positions and sizes are in dialog units of the template's font (see dialog.h).

#include "platform/types.h"
#include "platform/wnd.h"

#include <cstddef>

// Dialog styles (beside the window styles of wnd.h).
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;

// Button control styles (low four bits choose the kind).
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_TYPEMASK = 0x000F;

// Edit control styles.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;

// Static control styles (low bits choose the kind). Left-aligned text wraps at the control's
// width; an ampersand in a static text shows as itself.
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_BITMAP = 0x000E;
constexpr DWORD SS_TYPEMASK = 0x001F;
constexpr DWORD SS_NOPREFIX = 0x0080;

// The id of a control the program never addresses.
constexpr int IDC_STATIC = -1;

struct DLGITEMTEMPLATE
{
    const char *lpszClass; // "button", "edit", "static" or a registered window class
    const char *lpszText; // caption or initial text; null for none
    int nID; // control id, IDC_STATIC for none
    DWORD style; // WS_* | BS_*/ES_*/SS_* bits
    short x, y, cx, cy; // dialog units, relative to the dialog's client area
    UINT nImageID; // SS_BITMAP: bitmap resource id; SS_ICON: icon resource id
};

struct DLGTEMPLATE
{
    const char *lpszCaption;
    DWORD style; // WS_POPUP | WS_CAPTION | WS_SYSMENU (close box) | WS_VISIBLE | DS_*
    short x, y, cx, cy; // dialog units; x, y from the owner's client area, cx, cy the client size
    const char *lpszFontName;
    WORD wPointSize;
    UINT nIDMenu; // menu bar resource id, 0 for none
    const DLGITEMTEMPLATE *pItems;
    std::size_t nItems;
};
