/*
 * Rounds by adding or subtracting just under one half and truncating through TruncateToInt, which
 * saturates.
 */
#include "params/Conversions.h"

#include "params/SaturatingInt.h"

namespace {

constexpr double kRoundingOffset = 0.4999999999;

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
    // The sum is formed in double and then narrowed to float: 2.5f gives 2.9999999999, stored as
    // 3.0f, so the result is 3.
    const float s = static_cast<float>(v > 0.0f ? v + kRoundingOffset : v - kRoundingOffset);
    return TruncateToInt(static_cast<double>(s));
}
