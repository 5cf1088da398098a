// The toolbar's stepping commands. Each arrow does one double operation on the store, holds
// the result within its limit (tested once, right after the operation), shows the store in
// the "Parameters" dialog and asks the plot to repaint. The handlers work on the store only,
// never on the view that received the command. Repeated steps accumulate rounding error on
// purpose: the values are exactly those of the single operations. A step whose result would
// not be finite (the Ca0 step overflows at its 309th press up, and Ca0 with it) leaves the
// value as it was, so that the dialog always shows a number it can read back.

#include "plot/VelkonarView.h"

#include "params/ParamBox.h"
#include "params/SharedState.h"

#include <cmath>

namespace {

constexpr double kReactionOrderMax = 5.0;
constexpr double kReactionOrderMin = -5.0;
constexpr double kReactionOrderIncMax = 1.0;
constexpr double kReactionOrderIncMin = 0.00001;
constexpr double kRateConstantIncMax = 1e6;
constexpr double kRateConstantIncMin = 0.00000001;
constexpr double kStepFactor = 10.0;

// An upper limit replaces only a result strictly above it, a lower one only a result strictly
// below it.
double AtMost(double value, double limit)
{
    return value > limit ? limit : value;
}
double AtLeast(double value, double limit)
{
    return value < limit ? limit : value;
}

// A k or Ca0 that is not above zero (zero included) becomes its step.
double AboveZeroOrStep(double value, double step)
{
    return value > 0.0 ? value : step;
}

// The dialog's fields are refreshed only once the first paint has made its window, and the
// view only once a paint has recorded it; before that the store alone changes.
void ShowSteppedStore()
{
    if (g_paramBox.GetSafeHwnd() != nullptr)
        g_paramBox.UpdateData(FALSE);
    g_paramBox.RequestViewRepaint();
}

// Stores the limited result of one step, unless it is not finite; then shows the store.
void Step(double &value, double result)
{
    if (std::isfinite(result))
        value = result;
    ShowSteppedStore();
}

} // namespace

void CVelkonarView::OnReactionOrderUp()
{
    Step(g_paramBox.m_N, AtMost(g_paramBox.m_N + g_paramBox.m_NInc, kReactionOrderMax));
}

void CVelkonarView::OnReactionOrderDown()
{
    Step(g_paramBox.m_N, AtLeast(g_paramBox.m_N - g_paramBox.m_NInc, kReactionOrderMin));
}

void CVelkonarView::OnRateConstantUp()
{
    Step(g_paramBox.m_k, g_paramBox.m_k + g_paramBox.m_kInc);
}

void CVelkonarView::OnRateConstantDown()
{
    Step(g_paramBox.m_k, AboveZeroOrStep(g_paramBox.m_k - g_paramBox.m_kInc, g_paramBox.m_kInc));
}

void CVelkonarView::OnInitialConcUp()
{
    Step(g_paramBox.m_Ca0, g_paramBox.m_Ca0 + g_paramBox.m_Ca0Inc);
}

void CVelkonarView::OnInitialConcDown()
{
    Step(g_paramBox.m_Ca0,
        AboveZeroOrStep(g_paramBox.m_Ca0 - g_paramBox.m_Ca0Inc, g_paramBox.m_Ca0Inc));
}

void CVelkonarView::OnReactionOrderIncUp()
{
    Step(g_paramBox.m_NInc, AtMost(g_paramBox.m_NInc * kStepFactor, kReactionOrderIncMax));
}

void CVelkonarView::OnReactionOrderIncDown()
{
    Step(g_paramBox.m_NInc, AtLeast(g_paramBox.m_NInc / kStepFactor, kReactionOrderIncMin));
}

void CVelkonarView::OnRateConstantIncUp()
{
    Step(g_paramBox.m_kInc, AtMost(g_paramBox.m_kInc * kStepFactor, kRateConstantIncMax));
}

void CVelkonarView::OnRateConstantIncDown()
{
    Step(g_paramBox.m_kInc, AtLeast(g_paramBox.m_kInc / kStepFactor, kRateConstantIncMin));
}

// The Ca0 step has no limit.
void CVelkonarView::OnInitialConcIncUp()
{
    Step(g_paramBox.m_Ca0Inc, g_paramBox.m_Ca0Inc * kStepFactor);
}

void CVelkonarView::OnInitialConcIncDown()
{
    Step(g_paramBox.m_Ca0Inc, g_paramBox.m_Ca0Inc / kStepFactor);
}

// The label buttons have handlers only so that the toolbar draws them enabled.
void CVelkonarView::OnReactionOrderLabel() { }
void CVelkonarView::OnRateConstantLabel() { }
void CVelkonarView::OnInitialConcLabel() { }
void CVelkonarView::OnReactionOrderIncLabel() { }
void CVelkonarView::OnRateConstantIncLabel() { }
void CVelkonarView::OnInitialConcIncLabel() { }
