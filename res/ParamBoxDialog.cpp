#include "res/AppResources.h"

#include "platform/dlgtemplate.h"
#include "platform/resources.h"
#include "res/resource.h"

#include <iterator>

namespace {

// Edits get a border and a tab stop, and they scroll sideways once the text is wider than the box,
// so long numbers stay whole.
constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
// Plain push buttons, none of them the default; only OK carries BS_DEFPUSHBUTTON, so Enter goes to
// OK.
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// Auto check boxes flip their own checked state on a click, without any code setting it.
constexpr DWORD kCheckBox = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
// Group boxes have no tab stop, so Tab passes over the frames.
constexpr DWORD kGroupBox = WS_VISIBLE | BS_GROUPBOX;
// Unlike the About box's text style, this one has no SS_NOPREFIX, so an ampersand in a label would
// mark a mnemonic instead of showing.
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kSwatch = WS_VISIBLE | SS_BITMAP;

// The adjacent literals join into one string, and SS_LEFT wraps it within its 311 by 27 label
// above the grid.
constexpr char kInstruction[]
    = "In the grid below, enter (or paste from the clipboard) sets of x (fractional conversion) "
      "versus time and include Ca0 (intial concentration) if desired. You can change the symbol "
      "for any point by clicking on the symbol. ";

// The controls that take the focus come first, in tab order; the group boxes, labels,
// swatches and the grid (no tab stop) follow.
const DLGITEMTEMPLATE kItems[] = {
    // Current line
    {"edit", nullptr, IDC_REACTION_ORDER, kEdit, 19, 38, 57, 15, 0},
    {"edit", nullptr, IDC_RATE_CONSTANT, kEdit, 19, 70, 57, 15, 0},
    {"edit", nullptr, IDC_INITIAL_CONCENTRATION, kEdit, 19, 102, 57, 15, 0},
    {"button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 379, 7, 50, 14, 0},
    // Previous lines 1, 2, 3: N, k, Ca0
    {"edit", nullptr, IDC_PREV_N1, kEdit, 104, 38, 57, 15, 0},
    {"edit", nullptr, IDC_PREV_K1, kEdit, 104, 70, 57, 15, 0},
    {"edit", nullptr, IDC_PREV_CA01, kEdit, 104, 102, 57, 15, 0},
    {"edit", nullptr, IDC_PREV_N2, kEdit, 189, 38, 57, 15, 0},
    {"edit", nullptr, IDC_PREV_K2, kEdit, 189, 70, 57, 15, 0},
    {"edit", nullptr, IDC_PREV_CA02, kEdit, 189, 102, 57, 15, 0},
    {"edit", nullptr, IDC_PREV_N3, kEdit, 274, 38, 57, 15, 0},
    {"edit", nullptr, IDC_PREV_K3, kEdit, 274, 70, 57, 15, 0},
    {"edit", nullptr, IDC_PREV_CA03, kEdit, 274, 102, 57, 15, 0},
    {"button", "Copy Current Line", IDC_COPY_CURRENT_LINE1, kButton, 103, 123, 57, 14, 0},
    {"button", "Copy Current Line", IDC_COPY_CURRENT_LINE2, kButton, 188, 123, 57, 14, 0},
    {"button", "Copy Current Line", IDC_COPY_CURRENT_LINE3, kButton, 274, 123, 57, 14, 0},
    {"button", "Remove", IDC_REMOVE1, kButton, 107, 141, 50, 14, 0},
    {"button", "Remove", IDC_REMOVE2, kButton, 192, 141, 50, 14, 0},
    {"button", "Remove", IDC_REMOVE3, kButton, 277, 141, 50, 14, 0},
    // Time scale and k compensation
    {"button", nullptr, IDC_FREEZE_TIME_SCALE, kCheckBox, 361, 43, 16, 8, 0},
    {"edit", nullptr, IDC_TIME_SCALE, kEdit | WS_DISABLED, 379, 39, 57, 15, 0},
    {"button", "Compensate k with N change", IDC_COMPENSATE_K, kCheckBox, 358, 76, 103, 10, 0},
    // Frames
    {"button", "Current Line", IDC_STATIC, kGroupBox, 7, 7, 77, 153, 0},
    {"button", "Previous Line 1", IDC_STATIC, kGroupBox, 93, 7, 77, 153, 0},
    {"button", "Previous Line 2", IDC_STATIC, kGroupBox, 179, 7, 77, 153, 0},
    {"button", "Previous Line 3", IDC_STATIC, kGroupBox, 265, 7, 77, 153, 0},
    {"button", "Freeze Time Scale", IDC_STATIC, kGroupBox, 351, 27, 98, 35, 0},
    {"button", "Individual Points Grid", IDC_STATIC, kGroupBox, 7, 173, 454, 134, 0},
    // Colour swatches of the four lines
    {"static", nullptr, IDC_STATIC, kSwatch, 21, 20, 24, 4, IDB_SWATCH_RED},
    {"static", nullptr, IDC_STATIC, kSwatch, 107, 20, 24, 4, IDB_SWATCH_BLUE},
    {"static", nullptr, IDC_STATIC, kSwatch, 193, 20, 24, 4, IDB_SWATCH_GREEN},
    {"static", nullptr, IDC_STATIC, kSwatch, 277, 20, 24, 4, IDB_SWATCH_BLACK},
    // Labels of the four line columns
    {"static", "Reaction Order", IDC_STATIC, kLabel, 20, 29, 47, 8, 0},
    {"static", "Rate Constant", IDC_STATIC, kLabel, 19, 61, 43, 8, 0},
    {"static", "Initial Concentration", IDC_STATIC, kLabel, 19, 94, 59, 8, 0},
    {"static", "Reaction Order", IDC_STATIC, kLabel, 104, 29, 47, 8, 0},
    {"static", "Rate Constant", IDC_STATIC, kLabel, 104, 61, 43, 8, 0},
    {"static", "Initial Concentration", IDC_STATIC, kLabel, 104, 94, 59, 8, 0},
    {"static", "Reaction Order", IDC_STATIC, kLabel, 189, 29, 47, 8, 0},
    {"static", "Rate Constant", IDC_STATIC, kLabel, 189, 61, 43, 8, 0},
    {"static", "Initial Concentration", IDC_STATIC, kLabel, 189, 94, 59, 8, 0},
    {"static", "Reaction Order", IDC_STATIC, kLabel, 274, 29, 47, 8, 0},
    {"static", "Rate Constant", IDC_STATIC, kLabel, 274, 61, 43, 8, 0},
    {"static", "Initial Concentration", IDC_STATIC, kLabel, 274, 94, 59, 8, 0},
    // The points grid
    {"static", kInstruction, IDC_STATIC, kLabel, 48, 186, 311, 27, 0},
    {"CXYPairs", "Grid", IDC_POINTS_GRID, WS_VISIBLE, 27, 218, 420, 89, 0},
};

// Hidden at creation, without a system menu (so without a close box), with its own copy of
// the main menu bar.
const DLGTEMPLATE kParamBox = {"Parameters", WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, 0,
    0, 468, 314, "MS Sans Serif", 8, IDR_MAINFRAME, kItems, std::size(kItems)};

} // namespace

// The view creates the dialog from this id at a paint; while the dialog has no window, the next
// paint tries again.
void RegisterParamBoxTemplate()
{
    // kParamBox has static storage, so the address handed over stays valid for the whole run.
    AfxRegisterResource<DLGTEMPLATE>(IDD_PARAMBOX, &kParamBox);
}
