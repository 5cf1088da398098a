/*
 * Parses a double through strtod_l with a "C" locale created once, on the first call.
 */
#include "platform/cnumber.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

double StrToDoubleC(const char *text, char **end)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text, end, cLocale);
}
