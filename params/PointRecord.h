#pragma once
// Records of the measured points. The measured values stay in the points grid's cells;
// a record holds what the tool works out and chooses for that grid row.

// Record i belongs to data row i + 1 of the points grid (row 0 holds the titles).
constexpr int kPointRecordCount = 100;

struct XYPOINTREC
{
    double dDeltaXSq; // squared difference to the current line at the point's time
    int nSymbol; // symbol index 0 to 11 (see PointSymbols.h)
    int bInUse; // 1 when the row holds a nonzero conversion and a nonzero time
};

extern XYPOINTREC g_points[kPointRecordCount];
