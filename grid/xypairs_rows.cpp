/*
 * Reads a point row's conversion and time cells and decides whether together they make a point.
 * The points hooks mark rows in use from this result.
 */
#include "grid/xypairs_rows.h"

#include "gridkit/gwdatasource.h"
#include "params/SharedState.h"

#include <cmath>

namespace {

bool IsNonzero(double v)
{
    // A NaN compares unequal to 0.0, so this test is what makes a NaN count as zero.
    return !std::isnan(v) && v != 0.0;
}

} // namespace

PointCells ReadPointCells(int row)
{
    PointCells cells {0.0, 0.0};
    if (g_pPointsData == nullptr)
        return cells;
    g_pPointsData->GetCellDouble(row, kConversionCol, cells.x, kPointsSheet);
    g_pPointsData->GetCellDouble(row, kTimeCol, cells.t, kPointsSheet);
    return cells;
}

bool HoldsAPoint(const PointCells &cells)
{
    return IsNonzero(cells.x) && IsNonzero(cells.t);
}
