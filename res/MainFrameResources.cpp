// The frame's resources of id 128: the document-template string and the other strings, the
// menu, the accelerators and the stepping toolbar.
#include "platform/accelerators.h"
#include "platform/commandids.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/stringtable.h"
#include "platform/toolbar.h"
#include "res/AppResources.h"
#include "res/resource.h"

#include <iterator>

namespace {

// The template string's fields: window title, document name (none: "Untitled"), new-file
// name, filter name and extension (none: only "All Files (*.*)"), file-type id and name.
// The two toolbar prompts have no tool-tip part after a line break, so no button has a tip.
const STRINGTABLE_ENTRY kStrings[] = {
    {IDR_MAINFRAME, "Velkonar\n\nVelkon\n\n\nVelkonar.Document\nVelkon Document"},
    {AFX_IDS_APP_TITLE, "Velkonar"},
    {ID_REACTION_ORDER_UP, "Increment Reaction Order Up"},
    {ID_RATE_CONSTANT_UP, "Rate Constant Up"},
};

// File has no New, Open or Save: those are reached through the accelerators only.
const MENUITEMDEF kFileItems[] = {
    {nullptr, 0, MF_SEPARATOR},
    {"&Print...\tCtrl+P", ID_FILE_PRINT, MF_STRING},
    {"Print Pre&view", ID_FILE_PRINT_PREVIEW, MF_STRING},
    {"P&rint Setup...", ID_FILE_PRINT_SETUP, MF_STRING},
    {nullptr, 0, MF_SEPARATOR},
    {"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
    {nullptr, 0, MF_SEPARATOR},
    {"E&xit", ID_APP_EXIT, MF_STRING},
};
const MENUITEMDEF kViewItems[] = {
    {"Parameter Box", ID_VIEW_PARAMETER_BOX, MF_STRING},
};
const MENUITEMDEF kHelpItems[] = {
    {"&About Velkonar...", ID_APP_ABOUT, MF_STRING},
};
const MENUPOPUPDEF kPopups[] = {
    {"&File", kFileItems, int(std::size(kFileItems))},
    {"&View", kViewItems, int(std::size(kViewItems))},
    {"&Help", kHelpItems, int(std::size(kHelpItems))},
};
const MENUDEF kMenu = {kPopups, int(std::size(kPopups))};

// The edit keys and the pane keys have no handler anywhere on the frame's route, so they do
// nothing while the main window has the focus.
const ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
};
const ACCELTABLEDEF kAcceleratorTable = {kAccelerators, int(std::size(kAccelerators))};

// Six groups of up arrow, label and down arrow: N, k and Ca0, then their steps, with three
// separators setting the values apart from the steps. Images are 24 x 24, side by side in
// bitmap 128 in button order.
const UINT kToolBarItems[] = {
    ID_REACTION_ORDER_UP,
    ID_REACTION_ORDER_LABEL,
    ID_REACTION_ORDER_DOWN,
    0,
    ID_RATE_CONSTANT_UP,
    ID_RATE_CONSTANT_LABEL,
    ID_RATE_CONSTANT_DOWN,
    0,
    ID_INITIAL_CONC_UP,
    ID_INITIAL_CONC_LABEL,
    ID_INITIAL_CONC_DOWN,
    0,
    0,
    0,
    ID_REACTION_ORDER_INC_UP,
    ID_REACTION_ORDER_INC_LABEL,
    ID_REACTION_ORDER_INC_DOWN,
    0,
    ID_RATE_CONSTANT_INC_UP,
    ID_RATE_CONSTANT_INC_LABEL,
    ID_RATE_CONSTANT_INC_DOWN,
    0,
    ID_INITIAL_CONC_INC_UP,
    ID_INITIAL_CONC_INC_LABEL,
    ID_INITIAL_CONC_INC_DOWN,
};
const TOOLBARDEF kToolBar = {1, 24, 24, kToolBarItems, int(std::size(kToolBarItems))};

} // namespace

void RegisterMainFrameResources()
{
    AfxRegisterStringTable(kStrings);
    AfxRegisterResource(IDR_MAINFRAME, &kMenu);
    AfxRegisterResource(IDR_MAINFRAME, &kAcceleratorTable);
    AfxRegisterResource(IDR_MAINFRAME, &kToolBar);
}
