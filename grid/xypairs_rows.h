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

// The measured conversion and time of a point row, as its cells hold them. Both read 0 while
// the grid has no cell store (its window was never made, or has gone).
struct PointCells
{
    double x; // conversion
    double t; // time
};
PointCells ReadPointCells(int row);

// A row holds a point when its conversion and its time are both nonzero; a value that is not
// a number counts as zero.
bool HoldsAPoint(const PointCells &cells);
