// The toolbar's stepping commands, sent through the view's message map: their arithmetic and
// limits on the store, and what they do to the "Parameters" dialog and the view before and
// after the first paint.

#include "grid/xypairs.h"
#include "paramdialog_fixture.h"
#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/format.h"
#include "plot_fixture.h"
#include "res/AppResources.h"
#include "res/resource.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace paramdialog;

using Member = double CParamBox::*;

// Start value for the case that steps k down from an infinity and expects the infinity to stay.
constexpr double kInf = std::numeric_limits<double>::infinity();
// The largest finite double. With k and its step both set to it, the sum overflows to infinity,
// and the case expects k to keep this value.
constexpr double kMax = std::numeric_limits<double>::max();

// One table row: a command pressed again and again from the reset state, with the exact value of
// one member checked after chosen presses.
struct StepCase
{
    const char *name;
    UINT command;
    Member member; // the value the command steps
    // Each pair is written as g_paramBox.*member = value after ResetPlotState, in order, so a
    // later pair for the same member wins. An example is the zero step written after Ca0.
    std::vector<std::pair<Member, double>> start; // changes to the start values
    // Press numbers must rise. The loop presses on from the count it reached at the previous
    // checkpoint and never resets between checkpoints of one case.
    std::vector<std::pair<int, double>> afterPress; // press number, exact value after it
};

// Expected values are the exact doubles that repeated addition or subtraction leaves, residue
// included. An example is 1.2000000000000002 after two presses of N up. EXPECT_EQ compares them
// bit for bit, so any change to the order or form of the stepping arithmetic shows up here.
const std::vector<StepCase> kStepCases = {
    {"N up creeps by rounding and stops at 5.0", ID_REACTION_ORDER_UP, &CParamBox::m_N, {},
        {{1, 1.1}, {2, 1.2000000000000002}, {3, 1.3000000000000003}, {40, 4.999999999999999},
            {41, 5.0}, {42, 5.0}}},
    {"N down passes zero by a hair and stops at -5.0", ID_REACTION_ORDER_DOWN, &CParamBox::m_N, {},
        {{10, 1.3877787807814457e-16}, {60, -4.999999999999998}, {61, -5.0}, {62, -5.0}}},
    {"N typed above the limit comes down to 5.0 at the first press up", ID_REACTION_ORDER_UP,
        &CParamBox::m_N, {{&CParamBox::m_N, 7.0}}, {{1, 5.0}}},
    {"N typed above the limit keeps above it going down", ID_REACTION_ORDER_DOWN, &CParamBox::m_N,
        {{&CParamBox::m_N, 7.0}}, {{1, 6.9}}},
    {"k up has no limit", ID_RATE_CONSTANT_UP, &CParamBox::m_k, {{&CParamBox::m_kInc, 1e6}},
        {{1, 1000000.05}, {2, 2000000.05}}},
    {"k down jumps to the step once the result is not above zero", ID_RATE_CONSTANT_DOWN,
        &CParamBox::m_k, {},
        {{1, 0.04}, {2, 0.03}, {3, 0.019999999999999997}, {4, 0.009999999999999997}, {5, 0.01},
            {6, 0.01}}},
    {"k below its step goes up to the step", ID_RATE_CONSTANT_DOWN, &CParamBox::m_k,
        {{&CParamBox::m_k, 0.005}}, {{1, 0.01}}},
    {"k up adds the step once", ID_RATE_CONSTANT_UP, &CParamBox::m_k, {},
        {{1, 0.060000000000000005}}},
    {"Ca0 down at the start values stays at the step", ID_INITIAL_CONC_DOWN, &CParamBox::m_Ca0, {},
        {{1, 1.0}, {2, 1.0}}},
    {"Ca0 up has no limit", ID_INITIAL_CONC_UP, &CParamBox::m_Ca0, {}, {{1, 2.0}, {2, 3.0}}},
    {"Ca0 with a zero step stays", ID_INITIAL_CONC_DOWN, &CParamBox::m_Ca0,
        {{&CParamBox::m_Ca0, 2.5}, {&CParamBox::m_Ca0Inc, 0.0}}, {{1, 2.5}}},
    {"N step up stops at 1.0", ID_REACTION_ORDER_INC_UP, &CParamBox::m_NInc, {},
        {{1, 1.0}, {2, 1.0}}},
    {"N step down stops at 0.00001", ID_REACTION_ORDER_INC_DOWN, &CParamBox::m_NInc, {},
        {{1, 0.01}, {2, 0.001}, {3, 0.0001}, {4, 0.00001}, {5, 0.00001}}},
    {"k step up reaches 1e6 exactly and stops", ID_RATE_CONSTANT_INC_UP, &CParamBox::m_kInc, {},
        {{1, 0.1}, {2, 1.0}, {7, 1e5}, {8, 1e6}, {9, 1e6}}},
    {"k step down keeps values just above the floor, then the floor", ID_RATE_CONSTANT_INC_DOWN,
        &CParamBox::m_kInc, {},
        {{1, 0.001}, {2, 0.0001}, {3, 0.00001}, {4, 1.0000000000000002e-06},
            {5, 1.0000000000000002e-07}, {6, 1.0000000000000002e-08}, {7, 0.00000001},
            {8, 0.00000001}}},
    {"Ca0 step up is never limited, but an overflow leaves it as it was", ID_INITIAL_CONC_INC_UP,
        &CParamBox::m_Ca0Inc, {},
        {{1, 10.0}, {308, 9.999999999999998e+307}, {309, 9.999999999999998e+307},
            {310, 9.999999999999998e+307}}},
    {"Ca0 up that would overflow keeps Ca0", ID_INITIAL_CONC_UP, &CParamBox::m_Ca0,
        {{&CParamBox::m_Ca0Inc, 1e308}}, {{1, 1e308}, {2, 1e308}}},
    {"k up that would overflow keeps k", ID_RATE_CONSTANT_UP, &CParamBox::m_k,
        {{&CParamBox::m_k, kMax}, {&CParamBox::m_kInc, kMax}}, {{1, kMax}}},
    {"k down from an infinity (k compensation can leave one) keeps it", ID_RATE_CONSTANT_DOWN,
        &CParamBox::m_k, {{&CParamBox::m_k, kInf}}, {{1, kInf}}},
    {"Ca0 step down is never limited and ends in zero", ID_INITIAL_CONC_INC_DOWN,
        &CParamBox::m_Ca0Inc, {}, {{1, 0.1}, {323, 1e-323}, {324, 0.0}, {325, 0.0}}},
};

// The twelve stepping commands: each of the six stored values has one up and one down command.
const UINT kArrows[] = {ID_REACTION_ORDER_UP, ID_REACTION_ORDER_DOWN, ID_RATE_CONSTANT_UP,
    ID_RATE_CONSTANT_DOWN, ID_INITIAL_CONC_UP, ID_INITIAL_CONC_DOWN, ID_REACTION_ORDER_INC_UP,
    ID_REACTION_ORDER_INC_DOWN, ID_RATE_CONSTANT_INC_UP, ID_RATE_CONSTANT_INC_DOWN,
    ID_INITIAL_CONC_INC_UP, ID_INITIAL_CONC_INC_DOWN};
// The six label commands, one per value. The tests expect them to write nothing and repaint
// nothing.
const UINT kLabels[] = {ID_REACTION_ORDER_LABEL, ID_RATE_CONSTANT_LABEL, ID_INITIAL_CONC_LABEL,
    ID_REACTION_ORDER_INC_LABEL, ID_RATE_CONSTANT_INC_LABEL, ID_INITIAL_CONC_INC_LABEL};

// Before the first paint: no dialog window, no view recorded.
class ToolbarStepTest : public PlotViewTest
{
protected:
    // Routes the command through the view's message map; OnCmdMsg returns false when no handler
    // takes it. A failing ASSERT inside this helper ends only the helper, so the calling loop goes
    // on.
    void Press(UINT command) { ASSERT_TRUE(view->OnCmdMsg(command, CN_COMMAND, nullptr)); }
    // A paint creates a window for the global g_paramBox. It is destroyed here, before the base
    // teardown, so the next test again starts with no dialog window.
    void TearDown() override
    {
        if (g_paramBox.GetSafeHwnd())
            g_paramBox.DestroyWindow();
        PlotViewTest::TearDown();
    }
};

TEST_F(ToolbarStepTest, ArrowsStepWithExactDoubleArithmeticAndLimits)
{
    for (const StepCase &c : kStepCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the values ResetPlotState sets, so no case depends on the presses
        // of an earlier one.
        ResetPlotState();
        for (const auto &[member, value] : c.start)
            g_paramBox.*member = value;
        // Counts the presses made so far in this case, across all its checkpoints.
        int presses = 0;
        for (const auto &[press, expected] : c.afterPress) {
            // Presses until the checkpoint's count is reached. For checkpoints {3, ...} then {40,
            // ...}, 37 presses run between the two checks.
            while (presses < press) {
                Press(c.command);
                ++presses;
            }
            // Nested inside the case name's trace, so a failure reports both the case and the
            // press count.
            SCOPED_TRACE(press);
            EXPECT_EQ(g_paramBox.*(c.member), expected);
        }
    }
}

// Each arrow writes only its own value; the labels write nothing. Before the first paint no
// dialog exists and no view is recorded, and nothing else happens.
TEST_F(ToolbarStepTest, EachArrowChangesOnlyItsValueAndLabelsChangeNothing)
{
    // Each command paired with the one member it must change. Label commands pair with null.
    const struct
    {
        UINT command;
        Member changed; // null: nothing changes
    } cases[] = {
        {ID_REACTION_ORDER_UP, &CParamBox::m_N},
        {ID_REACTION_ORDER_LABEL, nullptr},
        {ID_REACTION_ORDER_DOWN, &CParamBox::m_N},
        {ID_RATE_CONSTANT_UP, &CParamBox::m_k},
        {ID_RATE_CONSTANT_LABEL, nullptr},
        {ID_RATE_CONSTANT_DOWN, &CParamBox::m_k},
        {ID_INITIAL_CONC_UP, &CParamBox::m_Ca0},
        {ID_INITIAL_CONC_LABEL, nullptr},
        {ID_INITIAL_CONC_DOWN, &CParamBox::m_Ca0},
        {ID_REACTION_ORDER_INC_UP, &CParamBox::m_NInc},
        {ID_REACTION_ORDER_INC_LABEL, nullptr},
        {ID_REACTION_ORDER_INC_DOWN, &CParamBox::m_NInc},
        {ID_RATE_CONSTANT_INC_UP, &CParamBox::m_kInc},
        {ID_RATE_CONSTANT_INC_LABEL, nullptr},
        {ID_RATE_CONSTANT_INC_DOWN, &CParamBox::m_kInc},
        {ID_INITIAL_CONC_INC_UP, &CParamBox::m_Ca0Inc},
        {ID_INITIAL_CONC_INC_LABEL, nullptr},
        {ID_INITIAL_CONC_INC_DOWN, &CParamBox::m_Ca0Inc},
    };
    // Every value an arrow could write, plus m_timeScale, which no command here should touch.
    const Member all[] = {&CParamBox::m_N, &CParamBox::m_k, &CParamBox::m_Ca0, &CParamBox::m_NInc,
        &CParamBox::m_kInc, &CParamBox::m_Ca0Inc, &CParamBox::m_timeScale};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        ResetPlotState();
        // Values that every arrow moves away from.
        g_paramBox.m_N = 2.0;
        g_paramBox.m_k = 0.5;
        g_paramBox.m_Ca0 = 3.0;
        // With Ca0 at 3.0 and its step at 0.5, Ca0 moves either way. At the reset values, Ca0 down
        // stays pinned at its step, as the table above shows.
        g_paramBox.m_Ca0Inc = 0.5;
        // A read-only alias, so the checks cannot write to the store.
        const CParamBox &s = g_paramBox;
        std::vector<double> before;
        for (Member m : all)
            before.push_back(s.*m);
        Press(c.command);
        for (std::size_t i = 0; i < std::size(all); ++i) {
            // Comparing member pointers finds the one member allowed to change. A null `changed`
            // never matches, so for a label every value must stay equal.
            if (all[i] == c.changed)
                EXPECT_NE(s.*all[i], before[i]);
            else
                EXPECT_EQ(s.*all[i], before[i]);
        }
        // Before the first paint, stepping neither records a view nor creates the dialog's window.
        EXPECT_EQ(g_paramBox.m_pView, nullptr);
        EXPECT_EQ(g_paramBox.GetSafeHwnd(), nullptr);
    }
}

// A step that comes before the first paint is drawn by that paint, and the dialog that the
// paint creates shows it.
TEST_F(ToolbarStepTest, StepBeforeTheFirstPaintShowsInTheDialogThatPaintCreates)
{
    // The paint creates the dialog, which needs the grid window class and the application's
    // resources registered first.
    ASSERT_TRUE(CXYPairs::RegisterWndClass(nullptr));
    RegisterAppResources();
    // Steps N from its reset value to 1.1, as the first table case shows.
    Press(ID_REACTION_ORDER_UP);
    Paint();
    ASSERT_EQ(g_pParamBoxWnd, &g_paramBox);
    auto *field = qobject_cast<QLineEdit *>(g_paramBox.GetDlgItem(IDC_REACTION_ORDER)->GetWidget());
    ASSERT_NE(field, nullptr);
    // The dialog created by the paint takes the already stepped store value, not the value N had
    // before the press.
    EXPECT_EQ(field->text(), QStringLiteral("1.1"));
    // Creating the dialog during the paint does not show it.
    EXPECT_FALSE(g_paramBox.IsWindowVisible());
}

using ToolbarDialogTest = ParamDialogTest;

// Every field shows the store afterwards: typed text not yet taken is replaced, and so is a
// current-line field whose text is not a number. The exchange runs no change handler.
TEST_F(ToolbarDialogTest, EveryArrowRewritesEveryFieldAndAsksForARepaint)
{
    // Parallel to `values`: field i shows *values[i].
    const int numberFields[] = {IDC_REACTION_ORDER, IDC_RATE_CONSTANT, IDC_INITIAL_CONCENTRATION,
        IDC_PREV_N1, IDC_PREV_K1, IDC_PREV_CA01, IDC_PREV_N2, IDC_PREV_K2, IDC_PREV_CA02,
        IDC_PREV_N3, IDC_PREV_K3, IDC_PREV_CA03, IDC_TIME_SCALE};
    const CParamBox &s = g_paramBox;
    const double *values[] = {&s.m_N, &s.m_k, &s.m_Ca0, &s.m_prevN[0], &s.m_prevK[0],
        &s.m_prevCa0[0], &s.m_prevN[1], &s.m_prevK[1], &s.m_prevCa0[1], &s.m_prevN[2],
        &s.m_prevK[2], &s.m_prevCa0[2], &s.m_timeScale};
    // No reset between commands, so values accumulate. The expected text is built from the store
    // after each press, so the accumulation does not matter.
    for (UINT command : kArrows) {
        SCOPED_TRACE(command);
        // Two pending edits. The "9" is not yet taken into the store, and the "x" draws the
        // "Please enter a number." box. Both checks that follow drain their counters, so only the
        // command's effects are counted afterwards.
        Type(IDC_PREV_K2, "9");
        Type(IDC_RATE_CONSTANT, "x");
        EXPECT_EQ(BoxesSinceLastCheck(), std::vector<std::string> {"Please enter a number."});
        RepaintsSinceLastCheck();

        // Afterwards each field must read as the store's value at 15 significant digits, including
        // the two fields just typed into.
        ASSERT_TRUE(view->OnCmdMsg(command, CN_COMMAND, nullptr));
        for (std::size_t i = 0; i < std::size(numberFields); ++i)
            EXPECT_EQ(Text(numberFields[i]), AfxFormatString("%.*g", 15, *values[i]))
                << numberFields[i];
        // Writing "x" over the field raised no box, so the exchange ran no validation or change
        // handler.
        EXPECT_EQ(BoxesSinceLastCheck(), std::vector<std::string> {});
        EXPECT_GT(RepaintsSinceLastCheck(), 0);
    }
}

TEST_F(ToolbarDialogTest, LabelsRefreshNoFieldAndAskForNoRepaint)
{
    // Pending text that a field refresh would overwrite.
    Type(IDC_PREV_N1, "9");
    // Drains the repaint counter, so the later checks count only what the label commands cause.
    RepaintsSinceLastCheck();
    for (UINT command : kLabels) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(view->OnCmdMsg(command, CN_COMMAND, nullptr));
        // The typed "9" survives, so no label command exchanged data with the fields.
        EXPECT_EQ(Text(IDC_PREV_N1), "9");
        EXPECT_EQ(RepaintsSinceLastCheck(), 0);
    }
}

// The fields show 15 significant digits of the stepped values.
TEST_F(ToolbarDialogTest, FieldsShowFifteenDigitsOfTheSteppedValue)
{
    // Each case presses a command a number of times and expects the field to show the given text.
    const struct
    {
        UINT command;
        int presses;
        int field;
        const char *shown;
    } cases[] = {
        {ID_REACTION_ORDER_UP, 2, IDC_REACTION_ORDER, "1.2"}, // 1.2000000000000002
        {ID_REACTION_ORDER_DOWN, 10, IDC_REACTION_ORDER, "1.38777878078145e-016"},
        {ID_RATE_CONSTANT_DOWN, 3, IDC_RATE_CONSTANT, "0.02"}, // 0.019999999999999997
        {ID_INITIAL_CONC_UP, 1, IDC_INITIAL_CONCENTRATION, "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        // Presses do not accumulate across cases. The recorded view is set back after the reset so
        // the commands write to the fixture's dialog.
        ResetPlotState();
        g_paramBox.m_pView = view;
        for (int i = 0; i < c.presses; ++i)
            ASSERT_TRUE(view->OnCmdMsg(c.command, CN_COMMAND, nullptr));
        EXPECT_EQ(Text(c.field), c.shown);
    }
}

} // namespace
