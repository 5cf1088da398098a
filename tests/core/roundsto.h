#pragma once
// Where only rounded digits of a value are known: the value must round to them, that is lie
// within half a unit of the last digit shown.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

inline ::testing::AssertionResult RoundsTo(double actual, const char *shown)
{
    const char *point = std::strchr(shown, '.');
    const int decimals = point ? int(std::strlen(point + 1)) : 0;
    const double expected = std::strtod(shown, nullptr);
    const double halfUnit = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
    if (std::fabs(actual - expected) <= halfUnit)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " does not round to " << shown;
}
