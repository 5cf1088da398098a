/*
 * Routes commands through message maps. Each map is an entry table ending with message 0 and
 * linked to its base class's map. FindMessageEntry walks from the most derived map to the root.
 * OnCmdMsg calls the first matching handler, or only probes for one. CCmdUI::DoUpdate uses that
 * probe to enable items that no update handler enables.
 */
#include "platform/cmdtarget.h"

const AFX_MSGMAP *CCmdTarget::GetThisMessageMap()
{
    // The root map holds only the terminating entry and has no base, which ends the walk.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, entries};
    return &messageMap;
}

const AFX_MSGMAP *CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY *CCmdTarget::FindMessageEntry(UINT nMessage, int nCode, UINT nID) const
{
    // Derived maps come first, so a derived entry shadows a base entry for the same id.
    for (const AFX_MSGMAP *map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY *e = map->lpEntries; e->nMessage != 0; ++e) {
            if (e->nMessage == nMessage && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID)
                return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void *pExtra)
{
    if (nCode == CN_UPDATE_COMMAND_UI) {
        auto *pCmdUI = static_cast<CCmdUI *>(pExtra);
        if (const AFX_MSGMAP_ENTRY *e = FindMessageEntry(WM_COMMAND, CN_UPDATE_COMMAND_UI, nID)) {
            e->pfn(this, 0, reinterpret_cast<LPARAM>(pCmdUI));
            return TRUE;
        }
        return FALSE;
    }
    // Reports whether a command handler exists without calling it.
    if (nCode == CN_PROBE_COMMAND)
        return FindMessageEntry(WM_COMMAND, CN_COMMAND, nID) != nullptr;
    if (const AFX_MSGMAP_ENTRY *e = FindMessageEntry(WM_COMMAND, nCode, nID)) {
        e->pfn(this, 0, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL CCmdUI::DoUpdate(CCmdTarget *pTarget, BOOL bDisableIfNoHandler)
{
    m_bEnableChanged = false;
    if (!pTarget)
        return FALSE;
    BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    // An update handler that leaves the enabling alone, or none at all: the item is
    // enabled exactly when a command handler exists somewhere on the route.
    if (bDisableIfNoHandler && !m_bEnableChanged) {
        // With no update handler but a command handler on the route, the probe gives TRUE. The
        // item is enabled and DoUpdate returns TRUE.
        BOOL hasHandler = pTarget->OnCmdMsg(m_nID, CN_PROBE_COMMAND, nullptr);
        Enable(hasHandler);
        handled = handled || hasHandler;
    }
    return handled;
}
