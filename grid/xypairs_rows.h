#pragma once
// Where the points grid keeps what: the sheet and columns of a point, and which grid rows
// own a point record. Row 0 holds the titles; row r (1 to 100) owns record r - 1.

#include "params/PointRecord.h"

constexpr int kPointsSheet = 0;
constexpr int kConversionCol = 0;
constexpr int kTimeCol = 1;
constexpr int kDeltaXSqCol = 3;
constexpr int kSymbolCol = 4;

constexpr int kFirstPointRow = 1;
constexpr int kLastPointRow = kPointRecordCount;

// TRUE for the rows that own a record; every other row maps to none.
constexpr bool IsPointRow(int row)
{
    return row >= kFirstPointRow && row <= kLastPointRow;
}

// The record of a point row (IsPointRow).
inline XYPOINTREC &PointOfRow(int row)
{
    return g_points[row - kFirstPointRow];
}
