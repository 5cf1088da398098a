#pragma once
// printf-style formatting into bounded buffers. Numbers are written as the C library writes
// them, except that an exponent always has its sign and at least three digits ("1e+009",
// "5.000000e+007"), the form that applications written in this idiom show.

#include <cstdarg>
#include <cstddef>
#include <string>

// Writes at most size - 1 characters and a terminating zero (nothing when size is 0);
// returns the number of characters written. %n writes nothing.
int AfxFormat(char *buf, std::size_t size, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
int AfxFormatV(char *buf, std::size_t size, const char *format, va_list args);

// The whole formatted text.
std::string AfxFormatString(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string AfxFormatStringV(const char *format, va_list args);
