#include "params/Conversions.h"

#include <climits>
#include <cmath>

namespace {

constexpr double kRoundingOffset = 0.4999999999;

// Truncation toward zero that saturates instead of overflowing: any double strictly between
// INT_MIN - 1 and INT_MAX + 1 truncates into the int range.
int TruncateToInt(double s)
{
    if (std::isnan(s))
        return INT_MIN;
    if (s >= 2147483648.0)
        return INT_MAX;
    if (s <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(s);
}

} // namespace

int CConversions::RoundDouble(double v)
{
    const double s = v > 0.0 ? v + kRoundingOffset : v - kRoundingOffset;
    return TruncateToInt(s);
}

double CConversions::IntToDouble(int n)
{
    return static_cast<double>(n);
}

float CConversions::IntToFloat(int n)
{
    return static_cast<float>(n);
}

int CConversions::RoundFloat(float v)
{
    const float s = static_cast<float>(v > 0.0f ? v + kRoundingOffset : v - kRoundingOffset);
    return TruncateToInt(static_cast<double>(s));
}
