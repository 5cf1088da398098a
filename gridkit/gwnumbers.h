#pragma once
// Number reading and number formats of grid cells.

#include <QString>

// The leading number of a text, read as the C library's atof reads it (leading white space
// skipped, then the longest prefix that forms a number); 0 when the text starts with none.
// Always uses '.' as the decimal point, whatever the user's locale.
double GWLeadingNumber(const QString &text);

// TRUE when the whole text, white space around it aside, is one number; the number in *pValue.
bool GWParseWholeNumber(const QString &text, double *pValue);

// A number as a cell shows it. A format such as "0.00000" gives as many fixed decimals as it
// has digit places after its point ("0" none); an empty or unknown format gives up to 15
// significant digits.
QString GWFormatNumber(double value, const QString &format);

// The shortest text that reads back (with GWParseWholeNumber, or a spreadsheet) as exactly
// this double, with '.' as the decimal point whatever the locale: plain decimals from 1e-7 up
// to below 1e21, an exponent outside that band ("1e-08", "1e+21"), "inf", "-inf" or "nan".
QString GWRoundTripText(double value);
