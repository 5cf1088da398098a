#include "gridkit/gwnumbers.h"

#include "platform/cnumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <system_error>

namespace {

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
    return StrToDoubleC(bytes.constData());
}

bool GWParseWholeNumber(const QString &text, double *pValue)
{
    const QByteArray bytes = text.trimmed().toUtf8();
    if (bytes.isEmpty())
        return false;
    char *end = nullptr;
    const double value = StrToDoubleC(bytes.constData(), &end);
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

QString GWRoundTripText(double value)
{
    // to_chars with a format and no precision writes the fewest digits that read back as the
    // same double, and never looks at the locale. Plain decimals are what people and
    // spreadsheets write; only very small or very large magnitudes take an exponent, so that
    // no text runs to hundreds of zeros.
    const double magnitude = std::fabs(value);
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-7 && magnitude < 1e21);
    // The longest plain text below 1e21 (21 digits before the point, a sign) and the longest
    // exponent form (17 digits, point, sign, "e-324") both fit easily.
    char text[64];
    const std::to_chars_result result = std::to_chars(std::begin(text), std::end(text), value,
        plain ? std::chars_format::fixed : std::chars_format::scientific);
    if (result.ec != std::errc())
        return QString::number(value, 'g', 17);
    return QString::fromLatin1(text, int(result.ptr - text));
}
