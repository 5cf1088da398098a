#pragma once
// The predefined dialog controls ("button", "edit", "static") as Qt widgets, and the
// notifications they send to their dialog. Private to the dialog code.

#include "platform/dlgtemplate.h"

class QWidget;

// The widget of a predefined control class, or null for any other class.
QWidget *AfxMakeControlWidget(const DLGITEMTEMPLATE &item);
// After the control's window exists: sends its clicks (BN_CLICKED, after an automatic check
// box has toggled its mark) and text changes (EN_CHANGE, also for texts the program sets) to
// its parent as WM_COMMAND, and sizes a picture to its image.
void AfxConnectControl(HWND hCtrl);
// Kinds that matter to the dialog.
bool AfxIsGroupBox(const DLGITEMTEMPLATE &item);
bool AfxIsDefaultButton(const DLGITEMTEMPLATE &item);
// Whether a click can give the control the focus (edits, buttons, check boxes, custom ones).
bool AfxTakesFocus(const DLGITEMTEMPLATE &item);
