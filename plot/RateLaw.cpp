/*
 * Each function picks its branch by N and then evaluates one closed form. At N exactly 0.9999999
 * or 1.0000001, the time and k functions take the first-order branch while the conversion function
 * takes the general one.
 */
#include "plot/RateLaw.h"

#include <cmath>

namespace {

constexpr double kFirstOrderLow = 0.9999999;
constexpr double kFirstOrderHigh = 1.0000001;
// The conversion that the time scale is set to reach. 1 - 0.99 is formed in double
// (0.010000000000000009), as everywhere the time to 0.99 is worked out.
constexpr double kTargetConversion = 0.99;

bool InFirstOrderBandInclusive(double N)
{
    return kFirstOrderLow <= N && N <= kFirstOrderHigh;
}

bool InFirstOrderBandExclusive(double N)
{
    return kFirstOrderLow < N && N < kFirstOrderHigh;
}

} // namespace

double TimeToConversion(double x, double N, double k, double Ca0)
{
    if (InFirstOrderBandInclusive(N))
        return std::log(1.0 / (1.0 - x)) / k;
    const double p = std::pow(Ca0, 1.0 - N);
    const double q = std::pow(1.0 - x, 1.0 - N);
    const double divisor = (N - 1.0) * k;
    return (q - 1.0) * p / divisor;
}

double ConversionAtTime(double t, double N, double k, double Ca0)
{
    if (InFirstOrderBandExclusive(N))
        return 1.0 - std::exp(-k * t);
    const double a = (N - 1.0) * k * t;
    const double b = std::pow(Ca0, 1.0 - N);
    const double base = a / b + 1.0;
    // For N = 2, k = 1, Ca0 = 1, t = 1: a = 1, b = 1, base = 2, x = 1 - 2^-1 = 0.5, and
    // TimeToConversion(0.5, 2, 1, 1) gives back 1.
    double x = 1.0 - std::pow(base, 1.0 / (1.0 - N));
    if (x > 1.0)
        x = 1.0;
    // A negative base with a fractional exponent makes pow return NaN, which ends up here as 0.
    if (x < 0.0 || std::isnan(x))
        x = 0.0;
    return x;
}

double CompensatedK(double T, double N, double Ca0)
{
    if (InFirstOrderBandInclusive(N))
        return std::log(1.0 / (1.0 - kTargetConversion)) / T;
    const double p = std::pow(Ca0, 1.0 - N);
    const double q = std::pow(1.0 - kTargetConversion, 1.0 - N);
    const double divisor = (N - 1.0) * T;
    return (q - 1.0) * p / divisor;
}
