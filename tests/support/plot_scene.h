#pragma once
// The picture that the paint tests and benchmarks draw: the current line and three previous
// lines shown, and 100 measured points near the current line, each with its own symbol (row
// % 12, so every symbol occurs), read from a data source of the caller's.

#include "gridkit/gwdatasource.h"
#include "params/ParamBox.h"
#include "params/PointRecord.h"
#include "params/PointSymbols.h"
#include "params/SharedState.h"

#include <cmath>

inline void ShowFourLines()
{
    CParamBox &s = g_paramBox;
    s.m_N = 1.0;
    s.m_k = 0.05;
    s.m_Ca0 = 1.0;
    s.m_bFreezeTimeScale = 0;
    s.m_bCompensateK = 0;
    for (int j = 0; j < 3; ++j) {
        s.m_prevShown[j] = 1;
        s.m_prevN[j] = 1.0 + 0.5 * j;
        s.m_prevK[j] = 0.06 + 0.01 * j;
        s.m_prevCa0[j] = 1.0;
    }
}

// Points spread a little above and below the current line; g_pPointsData reads `cells`
// until the caller resets it.
inline void FillHundredPoints(CGWDataSource &cells)
{
    for (int row = 1; row <= kPointRecordCount; ++row) {
        const double t = 0.9 * row;
        cells.SetCellDouble(row, 0, 1.0 - std::exp(-0.05 * t) + 0.01 * ((row % 5) - 2), 0);
        cells.SetCellDouble(row, 1, t, 0);
        g_points[row - 1].nSymbol = row % kSymbolCount;
    }
    g_pPointsData = &cells;
}
