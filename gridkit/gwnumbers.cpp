#include "gridkit/gwnumbers.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {

// Qt sets the user's locale at start-up; cell numbers always use the C locale's '.'.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// The number of decimals a format asks for, or -1 when it is no digit-place format.
int FormatDecimals(const QString &format)
{
    if (format.isEmpty())
        return -1;
    int decimals = 0;
    bool afterPoint = false;
    bool anyPlace = false;
    for (QChar ch : format) {
        if (ch == QLatin1Char('0') || ch == QLatin1Char('#')) {
            anyPlace = true;
            if (afterPoint)
                ++decimals;
        } else if (ch == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else if (ch != QLatin1Char(',')) {
            return -1;
        }
    }
    return anyPlace ? decimals : -1;
}

} // namespace

double GWLeadingNumber(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return strtod_l(bytes.constData(), nullptr, CLocale());
}

bool GWParseWholeNumber(const QString &text, double *pValue)
{
    const QByteArray bytes = text.trimmed().toUtf8();
    if (bytes.isEmpty())
        return false;
    char *end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, CLocale());
    if (end != bytes.constData() + bytes.size())
        return false;
    *pValue = value;
    return true;
}

QString GWFormatNumber(double value, const QString &format)
{
    const int decimals = FormatDecimals(format);
    if (decimals < 0)
        return QString::number(value, 'g', 15);
    return QString::number(value, 'f', decimals);
}
