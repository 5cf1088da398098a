// The toolbar's stepping commands. Each arrow does one double operation on the store, holds
// the result within its limit (tested once, right after the operation), shows the store in
// the "Parameters" dialog and asks the plot to repaint. The handlers work on the store only,
// never on the view that received the command. Repeated steps accumulate rounding error on
// purpose: the values are exactly those of the single operations.

#include "plot/VelkonarView.h"

#include "params/ParamBox.h"
#include "params/SharedState.h"

namespace {

constexpr double kReactionOrderMax = 5.0;
constexpr double kReactionOrderMin = -5.0;
constexpr double kReactionOrderIncMax = 1.0;
constexpr double kReactionOrderIncMin = 0.00001;
constexpr double kRateConstantIncMax = 1e6;
constexpr double kRateConstantIncMin = 0.00000001;
constexpr double kStepFactor = 10.0;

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

} // namespace

void CVelkonarView::OnReactionOrderUp()
{
    g_paramBox.m_N = g_paramBox.m_N + g_paramBox.m_NInc;
    if (g_paramBox.m_N > kReactionOrderMax)
        g_paramBox.m_N = kReactionOrderMax;
    ShowSteppedStore();
}

void CVelkonarView::OnReactionOrderDown()
{
    g_paramBox.m_N = g_paramBox.m_N - g_paramBox.m_NInc;
    if (g_paramBox.m_N < kReactionOrderMin)
        g_paramBox.m_N = kReactionOrderMin;
    ShowSteppedStore();
}

void CVelkonarView::OnRateConstantUp()
{
    g_paramBox.m_k = g_paramBox.m_k + g_paramBox.m_kInc;
    ShowSteppedStore();
}

void CVelkonarView::OnRateConstantDown()
{
    g_paramBox.m_k = AboveZeroOrStep(g_paramBox.m_k - g_paramBox.m_kInc, g_paramBox.m_kInc);
    ShowSteppedStore();
}

void CVelkonarView::OnInitialConcUp()
{
    g_paramBox.m_Ca0 = g_paramBox.m_Ca0 + g_paramBox.m_Ca0Inc;
    ShowSteppedStore();
}

void CVelkonarView::OnInitialConcDown()
{
    g_paramBox.m_Ca0 = AboveZeroOrStep(g_paramBox.m_Ca0 - g_paramBox.m_Ca0Inc, g_paramBox.m_Ca0Inc);
    ShowSteppedStore();
}

void CVelkonarView::OnReactionOrderIncUp()
{
    g_paramBox.m_NInc = g_paramBox.m_NInc * kStepFactor;
    if (g_paramBox.m_NInc > kReactionOrderIncMax)
        g_paramBox.m_NInc = kReactionOrderIncMax;
    ShowSteppedStore();
}

void CVelkonarView::OnReactionOrderIncDown()
{
    g_paramBox.m_NInc = g_paramBox.m_NInc / kStepFactor;
    if (g_paramBox.m_NInc < kReactionOrderIncMin)
        g_paramBox.m_NInc = kReactionOrderIncMin;
    ShowSteppedStore();
}

void CVelkonarView::OnRateConstantIncUp()
{
    g_paramBox.m_kInc = g_paramBox.m_kInc * kStepFactor;
    if (g_paramBox.m_kInc > kRateConstantIncMax)
        g_paramBox.m_kInc = kRateConstantIncMax;
    ShowSteppedStore();
}

void CVelkonarView::OnRateConstantIncDown()
{
    g_paramBox.m_kInc = g_paramBox.m_kInc / kStepFactor;
    if (g_paramBox.m_kInc < kRateConstantIncMin)
        g_paramBox.m_kInc = kRateConstantIncMin;
    ShowSteppedStore();
}

// The Ca0 step has no limit.
void CVelkonarView::OnInitialConcIncUp()
{
    g_paramBox.m_Ca0Inc = g_paramBox.m_Ca0Inc * kStepFactor;
    ShowSteppedStore();
}

void CVelkonarView::OnInitialConcIncDown()
{
    g_paramBox.m_Ca0Inc = g_paramBox.m_Ca0Inc / kStepFactor;
    ShowSteppedStore();
}

// The label buttons have handlers only so that the toolbar draws them enabled.
void CVelkonarView::OnReactionOrderLabel() { }
void CVelkonarView::OnRateConstantLabel() { }
void CVelkonarView::OnInitialConcLabel() { }
void CVelkonarView::OnReactionOrderIncLabel() { }
void CVelkonarView::OnRateConstantIncLabel() { }
void CVelkonarView::OnInitialConcIncLabel() { }
