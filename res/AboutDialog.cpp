#include "res/AppResources.h"

#include "platform/dlgtemplate.h"
#include "platform/resources.h"
#include "res/resource.h"

#include <iterator>

namespace {

// Plain text: an ampersand in the name shows as itself.
constexpr DWORD kText = WS_VISIBLE | SS_LEFT | SS_NOPREFIX;

const DLGITEMTEMPLATE kItems[] = {
    {"static", nullptr, IDC_STATIC, WS_VISIBLE | SS_ICON, 11, 17, 20, 20, IDR_MAINFRAME},
    {"static", "Velkonar Version 1.0", IDC_STATIC, kText, 40, 10, 119, 8, 0},
    {"static", "Copyright (C) the Velkonar developers", IDC_STATIC, kText, 40, 25, 119, 8, 0},
    {"button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 178, 7, 50, 14,
        0},
};

// Caption, system menu (the close box) and a modal frame.
const DLGTEMPLATE kAboutBox
    = {"About Velkonar", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 235,
        55, "MS Sans Serif", 8, 0, kItems, std::size(kItems)};

} // namespace

void RegisterAboutDialogTemplate()
{
    AfxRegisterResource<DLGTEMPLATE>(IDD_ABOUTBOX, &kAboutBox);
}
