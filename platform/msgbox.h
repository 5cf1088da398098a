#pragma once
// Message boxes. Every box of the program goes through AfxMessageBox, and AfxMessageBox
// through one replaceable handler: the program's shows a QMessageBox; tests install their
// own to see the texts and give the answers.

#include "platform/types.h"

#include <functional>
#include <string>

// Buttons (low four bits of the type).
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
// Icons.
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;

// Shows the text and returns the button chosen: IDOK, IDYES, IDNO or IDCANCEL. Esc answers
// IDCANCEL where the box has Cancel, IDOK where it has only OK.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);

// Answers every box from now on; an empty handler restores the QMessageBox. Returns the
// handler that was in place.
using AfxMessageBoxHandler = std::function<int(const std::string &text, UINT nType)>;
AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler);
