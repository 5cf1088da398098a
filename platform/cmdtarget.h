#pragma once
// Message maps and command routing. A class's message map is a static table from window
// messages, command ids and notification codes to small thunks that call its member
// functions; each table names the table of the base class, so a lookup walks up the class
// hierarchy exactly like the class's own members would be found.

#include "platform/object.h"
#include "platform/types.h"

class CCmdTarget;
class CCmdUI;

// Codes for OnCmdMsg besides the control notifications (EN_CHANGE, BN_CLICKED, ...).
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
// Asks only whether a command handler exists on the route; nothing is called.
constexpr int CN_PROBE_COMMAND = -2;

// Every handler is reached through one thunk signature; for WM_COMMAND entries wParam and
// lParam are unused, for update entries lParam carries the CCmdUI*.
using AFX_THUNK = LRESULT (*)(CCmdTarget *target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage; // window message, WM_COMMAND for commands and notifications; 0 ends
    int nCode; // CN_COMMAND, CN_UPDATE_COMMAND_UI or a control notification code
    UINT nID; // command or control id (first of a range)
    UINT nLastID; // last id of the range
    AFX_THUNK pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP *(*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY *lpEntries;
};

class CCmdTarget : public CObject
{
public:
    // Offers a command (nCode CN_COMMAND), its update (CN_UPDATE_COMMAND_UI, pExtra the
    // CCmdUI*), a probe (CN_PROBE_COMMAND) or a control notification to this target's
    // message map. TRUE when handled (for a probe: when a command handler exists).
    // Frames, views and dialogs override it to pass the command along their route.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void *pExtra);

    // The entry of this object's message map (or of a base's) for a message, or null.
    const AFX_MSGMAP_ENTRY *FindMessageEntry(UINT nMessage, int nCode, UINT nID) const;

    virtual const AFX_MSGMAP *GetMessageMap() const;

protected:
    static const AFX_MSGMAP *GetThisMessageMap();
};

// The user-interface state of one command (a menu item or a toolbar button), as the
// framework asks the command's route for it before showing the item.
class CCmdUI
{
public:
    UINT m_nID = 0;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    bool m_bEnableChanged = false;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE)
    {
        m_bEnabled = bOn;
        m_bEnableChanged = true;
    }
    virtual void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }

    // Asks the target's route for the state: an update handler decides; without one the
    // item is enabled exactly when a command handler exists on the route (when
    // bDisableIfNoHandler). Returns TRUE when some handler was found.
    BOOL DoUpdate(CCmdTarget *pTarget, BOOL bDisableIfNoHandler);
};

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP *GetThisMessageMap();                                                  \
                                                                                                   \
public:                                                                                            \
    const AFX_MSGMAP *GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP *theClass::GetMessageMap() const                                              \
    {                                                                                              \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP *theClass::GetThisMessageMap()                                                \
    {                                                                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass [[maybe_unused]] = baseClass;                                           \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    {                                                                                              \
        0, 0, 0, 0, nullptr                                                                        \
    }                                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, entries};              \
    return &messageMap;                                                                            \
    }

// A command from a menu, accelerator or toolbar button: void handler().
#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), [](CCmdTarget *t, WPARAM, LPARAM) -> LRESULT {    \
         static_cast<ThisClass *>(t)->memberFxn();                                                 \
         return 0;                                                                                 \
     }},

// The update of a command's user-interface state: void handler(CCmdUI*).
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                        \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(id),                                         \
        [](CCmdTarget *t, WPARAM, LPARAM l) -> LRESULT {                                           \
            static_cast<ThisClass *>(t)->memberFxn(reinterpret_cast<CCmdUI *>(l));                 \
            return 0;                                                                              \
        }},

// A notification from a child control: void handler().
#define ON_CONTROL(code, id, memberFxn)                                                            \
    {WM_COMMAND, int(code), UINT(id), UINT(id), [](CCmdTarget *t, WPARAM, LPARAM) -> LRESULT {     \
         static_cast<ThisClass *>(t)->memberFxn();                                                 \
         return 0;                                                                                 \
     }},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
