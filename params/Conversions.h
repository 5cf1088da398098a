#pragma once
// Conversions between the doubles in which the plot works out positions and the ints of the
// drawing surface's logical coordinates.

class CConversions
{
public:
    // Rounds a coordinate to the nearest int, halves toward zero: the offset is 0.4999999999,
    // not 0.5, so 2.5 gives 2 and -2.5 gives -2. Results beyond the int range saturate at
    // INT_MAX / INT_MIN (so do the infinities); a value that is not a number gives INT_MIN,
    // a position far outside any drawing rather than a plausible one at the origin.
    static int RoundDouble(double v);
    static double IntToDouble(int n);

    // Single-precision twins: the rounding sum is held in a float before it is truncated.
    static float IntToFloat(int n);
    static int RoundFloat(float v);
};
