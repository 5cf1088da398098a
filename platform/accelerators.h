#pragma once
// Accelerator resources: keys that send a command to a window. Each key becomes a shortcut
// on the window that sends WM_COMMAND with the command id to it; a command without a handler
// on the window's route does nothing.

#include "platform/types.h"

// Flags of an entry: the key is a virtual-key code, with these modifiers.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// Virtual keys of accelerators besides the letters 'A'..'Z' and digits '0'..'9'.
constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_F1 = 0x70; // VK_F1 + n - 1 is Fn, up to F12
constexpr WORD VK_F6 = 0x75;

struct ACCEL
{
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct ACCELTABLEDEF
{
    const ACCEL *pEntries;
    int nEntries;
};

class CWnd;

// Installs the accelerators of resource nIDResource on pWnd's widget. FALSE when the
// resource does not exist.
BOOL AfxInstallAccelerators(UINT nIDResource, CWnd *pWnd);
