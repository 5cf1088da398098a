// The model and the numeric helpers that every paint calls many times.

#include "params/Conversions.h"
#include "plot/RateLaw.h"
#include "plot/VelkonarView.h"

#include <benchmark/benchmark.h>

namespace {

// One curve of 1000 points: the time to each conversion, for first and second order.
void BM_TimeToConversionCurve(benchmark::State &state)
{
    // The argument is ten times the order, so Arg(10), Arg(20) and Arg(5) give orders 1, 2 and
    // 0.5.
    const double N = state.range(0) / 10.0;
    for (auto _ : state) {
        // Conversions run from 0 to 0.999 in steps of 0.001 and never reach 1.
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(TimeToConversion(i / 1000.0, N, 0.05, 1.0));
    }
    // Each call counts as one item, so the reported rate is per point.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TimeToConversionCurve)->Arg(10)->Arg(20)->Arg(5);

// The squared differences of 100 points against one line.
void BM_ConversionAtTime100Points(benchmark::State &state)
{
    const double N = state.range(0) / 10.0;
    for (auto _ : state) {
        // Times run from 0.7 to 70 in steps of 0.7.
        for (int i = 1; i <= 100; ++i)
            benchmark::DoNotOptimize(ConversionAtTime(i * 0.7, N, 0.05, 1.0));
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ConversionAtTime100Points)->Arg(10)->Arg(20)->Arg(5);

void BM_RoundDouble(benchmark::State &state)
{
    // Stepping by 0.37 from -5000.25 moves the input across many different fractional parts,
    // instead of rounding one value over and over.
    double v = -5000.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CConversions::RoundDouble(v));
        v += 0.37;
    }
}
BENCHMARK(BM_RoundDouble);

void BM_GetDecimals(benchmark::State &state)
{
    // The values have no decimals, few decimals, endless decimals (1/3), and one large whole
    // number.
    const double values[] = {1.0, 0.05, 0.125, 1.0 / 3.0, 92.10340371976181, 3e9};
    for (auto _ : state) {
        for (const double v : values)
            benchmark::DoNotOptimize(CVelkonarView::GetDecimals(v));
    }
    state.SetItemsProcessed(state.iterations() * std::size(values));
}
BENCHMARK(BM_GetDecimals);

void BM_NiceAxisRange(benchmark::State &state)
{
    // The axis tops range from small to close to the largest double, and include zero, where the
    // range is empty.
    const double tops[] = {92.10340371976181, 0.07, 8.4, 1980.0, 1e+301, 0.0};
    for (auto _ : state) {
        for (const double hi : tops)
            benchmark::DoNotOptimize(CVelkonarView::NiceAxisRange(0.0, hi));
    }
    state.SetItemsProcessed(state.iterations() * std::size(tops));
}
BENCHMARK(BM_NiceAxisRange);

} // namespace
