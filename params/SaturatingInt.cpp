/*
 * Clamps double-to-int conversion and int sums to the int range instead of letting them overflow.
 */
#include "params/SaturatingInt.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

int Clamp(std::int64_t v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

int TruncateToInt(double v)
{
    if (std::isnan(v))
        return INT_MIN;
    // 2147483648.0 is INT_MAX + 1; -2147483648.9 still truncates to INT_MIN, so only values at or
    // below -2147483649.0 need the clamp.
    if (v >= 2147483648.0)
        return INT_MAX;
    if (v <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(v);
}

int AddSaturated(int a, int b)
{
    return Clamp(std::int64_t(a) + b);
}

int SubtractSaturated(int a, int b)
{
    return Clamp(std::int64_t(a) - b);
}
