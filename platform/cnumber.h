#pragma once
// Reading a number as the C library's strtod reads it in the "C" locale: '.' is the decimal
// point whatever locale the application runs in (Qt sets the user's at start-up).

// The number at the start of `text`; `end`, when given, is set past its last character
// (to `text` when there is none, and 0.0 is returned).
double StrToDoubleC(const char *text, char **end = nullptr);
