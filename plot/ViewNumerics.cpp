// The view's numeric helpers: display decimals and the tick range of the time axis.

#include "params/Conversions.h"
#include "params/SaturatingInt.h"
#include "plot/VelkonarView.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kDecimalsTolerance = 1e-07;
constexpr int kMaxDecimalsTried = 9;
constexpr int kDecimalsWhenNoneFits = 8;

constexpr double kSmallestRange = 1e-100;
constexpr double kLargestRange = 1e+300;
constexpr double kSmallRangeEnd = 1e-10;
constexpr double kLargeRangeEnd = 1e+100;
constexpr double kScaledRangeMin = 3.0;
constexpr double kScaledRangeMax = 30.0;
constexpr int kMaxIntervalsHalved = 9;

// The double nearest to 10^n: the library's decimal conversion rounds correctly, where
// pow(10, n) need not.
double PowerOfTen(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", n);
    return std::strtod(text, nullptr);
}

} // namespace

int CVelkonarView::GetDecimals(double v)
{
    double scale = 1.0;
    for (int i = 0; i <= kMaxDecimalsTried; ++i, scale *= 10.0) {
        const double s = scale * v;
        const double r = CConversions::IntToDouble(CConversions::RoundDouble(s));
        const double difference = std::fabs(std::fabs(r) - std::fabs(s));
        if (!(difference >= kDecimalsTolerance)) // a difference that is not a number passes
            return i;
    }
    return kDecimalsWhenNoneFits;
}

AxisRange CVelkonarView::NiceAxisRange(double lo, double hi)
{
    double lo0 = lo;
    double hi0 = hi;
    double range = hi - lo;
    int n = 0;

    if (!(std::fabs(range) >= kSmallestRange)) { // a range that is not a number counts too
        lo = lo0 = -kSmallRangeEnd;
        hi = hi0 = kSmallRangeEnd;
        range = hi - lo;
    }
    if (std::fabs(range) > kLargestRange) {
        lo = lo0 = -kLargeRangeEnd;
        hi = hi0 = kLargeRangeEnd;
        range = hi - lo;
    }

    if (std::fabs(range) < kScaledRangeMin) {
        while (std::fabs(range) < kScaledRangeMin) {
            range *= 10.0;
            ++n;
        }
    } else if (std::fabs(range) > kScaledRangeMax) {
        while (std::fabs(range) > kScaledRangeMax) {
            range /= 10.0;
            --n;
        }
    }

    const double scale = n == 0 ? 1.0 : PowerOfTen(n);
    const int iLo = TruncateToInt(std::floor(lo * scale));
    const int iHi = TruncateToInt(std::ceil(hi * scale));

    // The scaled range lies between 3 and 30, so the scaled ends are at most about 30 apart
    // and the difference of the ints cannot overflow (saturation only brings them closer).
    const int count = iHi - iLo;
    double tickLo = CConversions::IntToDouble(iLo) / scale;
    double tickHi = CConversions::IntToDouble(iHi) / scale;
    double step = (tickHi - tickLo) / count;

    if (count <= kMaxIntervalsHalved) {
        step /= 2;
        const double loweredTop = (2 * count - 1) * step + tickLo;
        if (loweredTop >= hi0)
            tickHi = loweredTop;
        if (tickLo + step <= lo0)
            tickLo += step;
    }
    return AxisRange {tickLo, tickHi, step};
}
