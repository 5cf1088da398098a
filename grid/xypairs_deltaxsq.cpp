// The squared differences between the measured points in use and the parameter lines.

#include "grid/xypairs.h"
#include "grid/xypairs_rows.h"

#include "gridkit/gwdatasource.h"
#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "plot/RateLaw.h"

namespace {

struct ParameterLine
{
    double N;
    double k;
    double Ca0;
};

// (x - m)^2 of a point against the line, m being the line's conversion at the point's time.
double DeltaXSquared(int row, const ParameterLine &line)
{
    double x = 0.0;
    double t = 0.0;
    g_pPointsData->GetCellDouble(row, kConversionCol, x, kPointsSheet);
    g_pPointsData->GetCellDouble(row, kTimeCol, t, kPointsSheet);
    const double diff = x - ConversionAtTime(t, line.N, line.k, line.Ca0);
    return diff * diff;
}

bool IsPointInUse(int row)
{
    return PointOfRow(row).bInUse == 1;
}

} // namespace

// The current line's differences are kept in the records and shown in the grid's column 3;
// the previous lines only get their sums. Nothing is redrawn here: a hook redraws the cells
// it needs, and the plot's paint, which also calls this, redraws none. Without a data source
// (no grid yet, or no more) there is no cell to read, and every sum stays 0.
void CXYPairs::ComputeDeltaXSquared()
{
    CParamBox &store = g_paramBox;
    store.m_sumDeltaSq[kSumCurrentLine] = 0.0;
    for (int line = 1; line <= kPrevLineCount; ++line)
        store.m_sumDeltaSq[SumSlotOfPrevLine(line)] = 0.0;
    if (g_pPointsData == nullptr)
        return;

    const ParameterLine current {store.m_N, store.m_k, store.m_Ca0};
    for (int row = kFirstPointRow; row <= kLastPointRow; ++row) {
        if (!IsPointInUse(row))
            continue;
        XYPOINTREC &point = PointOfRow(row);
        point.dDeltaXSq = DeltaXSquared(row, current);
        g_pPointsData->SetCellDouble(row, kDeltaXSqCol, point.dDeltaXSq, kPointsSheet);
        store.m_sumDeltaSq[kSumCurrentLine] += point.dDeltaXSq;
    }

    for (int line = 1; line <= kPrevLineCount; ++line) {
        const int i = line - 1;
        if (store.m_prevShown[i] == 0)
            continue;
        const ParameterLine previous {store.m_prevN[i], store.m_prevK[i], store.m_prevCa0[i]};
        double &sum = store.m_sumDeltaSq[SumSlotOfPrevLine(line)];
        for (int row = kFirstPointRow; row <= kLastPointRow; ++row) {
            if (IsPointInUse(row))
                sum += DeltaXSquared(row, previous);
        }
    }
}
