#pragma once
// Integer steps of the plot's coordinate arithmetic that must not overflow. Positions worked
// out from typed values (a zero time scale, an infinite time) come out of the coordinate
// rounding saturated at INT_MAX or INT_MIN; offsetting such a coordinate again must stay in
// the int range instead of wrapping.

// Truncation toward zero; values beyond the int range saturate, a value that is not a number
// gives INT_MIN, as the coordinate rounding does.
int TruncateToInt(double v);

int AddSaturated(int a, int b);
int SubtractSaturated(int a, int b);
