#pragma once
// Dialog data exchange: moving values between a window's controls and its members, with the
// parsing, formatting and failure rules that dialogs rely on.

#include "platform/types.h"

#include <string>

class CWnd;

class CDataExchange
{
public:
    CDataExchange(CWnd *pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate; // TRUE: controls to members; FALSE: members to controls
    CWnd *m_pDlgWnd;

    // The control with the id, remembered as the one a failure puts the focus on; null (and a
    // trace) when the window has no such control.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Ends the exchange as failed: the focus goes to the last prepared control, an edit with
    // its whole text selected. UpdateData then returns FALSE.
    [[noreturn]] void Fail();

private:
    HWND m_hWndLastControl = nullptr;
    bool m_bEditLastControl = false;
};

// Thrown by CDataExchange::Fail and caught by UpdateData.
struct CDataExchangeFailure
{
};

// A number field. To the control: "%.*g" with 15 significant digits (three-digit exponents).
// From the control: see AfxParseDoubleField; text that is not a number brings the message box
// "Please enter a number." and fails the exchange at this field, except the very text this
// exchange last wrote into the field, which gives back the value it was written for.
void DDX_Text(CDataExchange *pDX, int nIDC, double &value);
// A check box: 1 when checked, 0 when not; a nonzero value checks it.
void DDX_Check(CDataExchange *pDX, int nIDC, int &value);

// The number in a field's text, as the exchange reads it: at most the first 31 characters;
// blanks and tabs around the number; the number in strtod's decimal notation (optional sign,
// digits with an optional point, optional exponent; no "inf", "nan" or hexadecimal); a
// result of 0 only from text whose first character after the blanks is the digit 0. A
// number beyond the range of a double is refused.
bool AfxParseDoubleField(const std::string &text, double *value);
