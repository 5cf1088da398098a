/*
 * Checks command routing through message maps: CBaseTarget maps command 100, CDerivedTarget adds
 * 200 with an update handler, and CEmptyMapTarget adds no entries. OnCmdMsg must find a handler in
 * the class's own map or any base map, run it, and return FALSE for an id mapped nowhere.
 * CCmdUI::DoUpdate must enable just the ids with a command handler, let an update handler set the
 * check mark, and never run the command itself.
 */
#include "platform/cmdtarget.h"

#include <gtest/gtest.h>

namespace {

class CBaseTarget : public CCmdTarget
{
public:
    int baseCalls = 0;
    void OnBaseCommand() { ++baseCalls; }
    DECLARE_MESSAGE_MAP()
};

class CDerivedTarget : public CBaseTarget
{
public:
    int derivedCalls = 0;
    int updates = 0;
    void OnDerivedCommand() { ++derivedCalls; }
    // Counts calls and sets the check, so the test can see the update handler ran for id 200 and
    // for no other id.
    void OnUpdateDerived(CCmdUI *pCmdUI)
    {
        ++updates;
        pCmdUI->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
ON_COMMAND(100, OnBaseCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
ON_COMMAND(200, OnDerivedCommand)
ON_UPDATE_COMMAND_UI(200, OnUpdateDerived)
END_MESSAGE_MAP()

TEST(MessageMap, CommandsFoundInOwnAndBaseMaps)
{
    CDerivedTarget target;
    // Id 200 is in the derived map, 100 only in the base map, 300 in neither.
    EXPECT_TRUE(target.OnCmdMsg(200, CN_COMMAND, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(300, CN_COMMAND, nullptr));
    EXPECT_EQ(target.derivedCalls, 1);
    EXPECT_EQ(target.baseCalls, 1);
}

TEST(MessageMap, ItemEnabledExactlyWhenACommandHandlerExists)
{
    CDerivedTarget target;
    struct Case
    {
        UINT id;
        BOOL enabled;
        int check;
    } cases[] = {{100, TRUE, 0}, {200, TRUE, 1}, {300, FALSE, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        CCmdUI ui;
        ui.m_nID = c.id;
        // Id 100 is enabled by its command handler alone and keeps check 0, having no update
        // handler; id 300 has neither and ends disabled.
        ui.DoUpdate(&target, TRUE);
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
        EXPECT_EQ(ui.m_nCheck, c.check);
    }
    EXPECT_EQ(target.updates, 1);
    EXPECT_EQ(target.derivedCalls, 0) << "updating must not run the command";
}

} // namespace

namespace {
// A class whose message map has no entries of its own still finds its base's handlers.
class CEmptyMapTarget : public CBaseTarget
{
    DECLARE_MESSAGE_MAP()
};
// Naming CBaseTarget as the base is what lets OnCmdMsg reach id 100 from this empty map.
BEGIN_MESSAGE_MAP(CEmptyMapTarget, CBaseTarget)
END_MESSAGE_MAP()

TEST(MessageMap, EmptyMapFallsBackToTheBase)
{
    CEmptyMapTarget target;
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr));
    EXPECT_EQ(target.baseCalls, 1);
}
} // namespace
