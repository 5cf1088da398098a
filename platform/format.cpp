#include "platform/format.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// One conversion of the format, as parsed.
struct Spec
{
    std::string flags;
    int width = -1;
    int precision = -1;
    std::string length;
    char conversion = 0;
    bool leftAlign() const { return flags.find('-') != std::string::npos; }
    bool zeroPad() const { return flags.find('0') != std::string::npos; }
};

// The C library's text of one value, without field width (padding comes after the exponent
// has been widened).
template<class T> std::string formatOne(const Spec &spec, const char *lengthForC, T value)
{
    std::string fmt = "%" + spec.flags;
    fmt.erase(std::remove(fmt.begin(), fmt.end(), '-'), fmt.end());
    fmt.erase(std::remove(fmt.begin(), fmt.end(), '0'), fmt.end());
    if (spec.precision >= 0)
        fmt += "." + std::to_string(spec.precision);
    fmt += lengthForC;
    fmt += spec.conversion;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int n = std::snprintf(nullptr, 0, fmt.c_str(), value);
    if (n <= 0)
        return {};
    std::string out(std::size_t(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt.c_str(), value);
#pragma GCC diagnostic pop
    out.resize(std::size_t(n));
    return out;
}

// "1e+09" -> "1e+009": the exponent gets at least three digits.
void widenExponent(std::string &text)
{
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos || e + 1 >= text.size())
        return;
    std::size_t digits = e + 1;
    if (text[digits] == '+' || text[digits] == '-')
        ++digits;
    std::size_t end = digits;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    if (end - digits < 3)
        text.insert(digits, 3 - (end - digits), '0');
}

void pad(std::string &text, const Spec &spec, bool numeric)
{
    if (spec.width < 0 || text.size() >= std::size_t(spec.width))
        return;
    const std::size_t fill = std::size_t(spec.width) - text.size();
    if (spec.leftAlign()) {
        text.append(fill, ' ');
        return;
    }
    const bool finite = text.find_first_of("iInN") == std::string::npos;
    const bool integerWithPrecision = std::strchr("diouxX", spec.conversion) && spec.precision >= 0;
    if (numeric && spec.zeroPad() && finite && !integerWithPrecision) {
        std::size_t at = 0;
        if (at < text.size() && (text[at] == '-' || text[at] == '+' || text[at] == ' '))
            ++at;
        if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X'))
            at += 2;
        text.insert(at, fill, '0');
        return;
    }
    text.insert(0, fill, ' ');
}

std::string integerText(const Spec &spec, va_list &args)
{
    const bool isSigned = spec.conversion == 'd' || spec.conversion == 'i';
    const std::string &l = spec.length;
    if (l == "ll" || l == "q" || l == "j")
        return isSigned ? formatOne(spec, "ll", va_arg(args, long long))
                        : formatOne(spec, "ll", va_arg(args, unsigned long long));
    if (l == "l")
        return isSigned ? formatOne(spec, "l", va_arg(args, long))
                        : formatOne(spec, "l", va_arg(args, unsigned long));
    if (l == "z" || l == "t")
        return isSigned ? formatOne(spec, "ll", (long long)va_arg(args, std::ptrdiff_t))
                        : formatOne(spec, "ll", (unsigned long long)va_arg(args, std::size_t));
    const char *narrow = l == "hh" ? "hh" : l == "h" ? "h" : "";
    return isSigned ? formatOne(spec, narrow, va_arg(args, int))
                    : formatOne(spec, narrow, va_arg(args, unsigned int));
}

// Field widths and precisions beyond this are taken as this, so that no count overflows.
constexpr int kMaxCount = 100000;

int appendDigit(int value, char digit)
{
    return std::min(kMaxCount, std::max(value, 0) * 10 + (digit - '0'));
}

std::string formatAll(const char *format, va_list argsIn)
{
    std::string out;
    if (!format)
        return out;
    va_list args;
    va_copy(args, argsIn);
    for (const char *p = format; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        const char *start = p++;
        Spec spec;
        while (*p && std::strchr("-+ #0", *p))
            spec.flags += *p++;
        if (*p == '*') {
            spec.width = va_arg(args, int);
            if (spec.width < 0) {
                spec.flags += '-';
                spec.width = spec.width == INT32_MIN ? kMaxCount : -spec.width;
            }
            spec.width = std::min(spec.width, kMaxCount);
            ++p;
        } else {
            while (std::isdigit(static_cast<unsigned char>(*p)))
                spec.width = appendDigit(spec.width, *p++);
        }
        if (*p == '.') {
            ++p;
            spec.precision = 0;
            if (*p == '*') {
                // Negative: as if none was given.
                spec.precision = std::min(va_arg(args, int), kMaxCount);
                ++p;
            } else {
                while (std::isdigit(static_cast<unsigned char>(*p)))
                    spec.precision = appendDigit(spec.precision, *p++);
            }
        }
        while (*p && std::strchr("hlLqjzt", *p))
            spec.length += *p++;
        spec.conversion = *p;
        if (!*p) {
            out.append(start); // an incomplete conversion is written as it stands
            break;
        }
        ++p;

        std::string piece;
        bool numeric = true;
        switch (spec.conversion) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            piece = integerText(spec, args);
            break;
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'f':
        case 'F':
        case 'a':
        case 'A':
            if (spec.length == "L")
                piece = formatOne(spec, "L", va_arg(args, long double));
            else
                piece = formatOne(spec, "", va_arg(args, double));
            if (std::strchr("eEgG", spec.conversion))
                widenExponent(piece);
            break;
        case 'c':
            numeric = false;
            piece.assign(1, char(va_arg(args, int)));
            break;
        case 's': {
            numeric = false;
            const char *s = va_arg(args, const char *);
            piece = s ? s : "(null)";
            if (spec.precision >= 0 && piece.size() > std::size_t(spec.precision))
                piece.resize(std::size_t(spec.precision));
            break;
        }
        case 'p':
            numeric = false;
            piece = formatOne(spec, "", va_arg(args, void *));
            break;
        case 'n':
            (void)va_arg(args, void *);
            continue;
        case '%':
            out += '%';
            continue;
        default:
            out.append(start, p); // unknown conversion: written as it stands
            continue;
        }
        pad(piece, spec, numeric);
        out += piece;
    }
    va_end(args);
    return out;
}

} // namespace

int AfxFormatV(char *buf, std::size_t size, const char *format, va_list args)
{
    if (!buf || size == 0)
        return 0;
    va_list copy;
    va_copy(copy, args);
    const std::string text = formatAll(format, copy);
    va_end(copy);
    const std::size_t count = std::min(text.size(), size - 1);
    std::memcpy(buf, text.data(), count);
    buf[count] = '\0';
    return int(count);
}

int AfxFormat(char *buf, std::size_t size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = AfxFormatV(buf, size, format, args);
    va_end(args);
    return n;
}

std::string AfxFormatStringV(const char *format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    std::string text = formatAll(format, copy);
    va_end(copy);
    return text;
}

std::string AfxFormatString(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatAll(format, args);
    va_end(args);
    return text;
}
