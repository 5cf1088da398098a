#pragma once
// Menu resources and the menu bar built from them. A menu resource is a row of popups, each
// a list of items: text (with '&' before the mnemonic and "\t" before the key label),
// command id, and flags for a separator or a grayed item.
//
// A window's menu bar sends the chosen item's command as WM_COMMAND to its command window,
// so the command takes that window's route. Before a popup opens, each item asks the route
// for its state (CCmdUI): enabled exactly when a handler exists, checked when an update
// handler says so. The first recent-file item stands for the application's recent-file list.

#include "platform/types.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_SEPARATOR = 0x0800;

struct MENUITEMDEF
{
    const char *lpszText; // null for a separator
    UINT nID;
    UINT nFlags;
};

struct MENUPOPUPDEF
{
    const char *lpszText;
    const MENUITEMDEF *pItems;
    int nItems;
};

struct MENUDEF
{
    const MENUPOPUPDEF *pPopups;
    int nPopups;
};

class CWnd;
class QMenuBar;

// Builds the menu bar of a frame from menu resource nIDResource. Commands go to pCmdWnd;
// each popup updates its items through pCmdWnd's route before it opens, and the File menu's
// recent-file item shows the application's recent-file list. Null when the resource does
// not exist.
QMenuBar *AfxCreateMenuBar(UINT nIDResource, CWnd *pCmdWnd);

// Builds a dialog's own copy of menu resource nIDResource. A command goes to the dialog
// first; what the dialog does not handle goes to its owner (the frame) as WM_COMMAND. Nothing
// updates this copy: its items keep the resource's state. Null when the resource does not
// exist.
QMenuBar *AfxCreateDialogMenuBar(UINT nIDResource, CWnd *pDialog);
