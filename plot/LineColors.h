#pragma once
// Colours of the four parameter lines (current, previous 1, 2, 3: red, blue, green, black)
// as each drawing uses them, and of the point symbols' colour groups. COLORREF is 0x00BBGGRR.

#include "platform/types.h"

constexpr int kLineCount = 4;
enum LineIndex { LINE_CURRENT = 0, LINE_PREV1 = 1, LINE_PREV2 = 2, LINE_PREV3 = 3 };

// Pens of the conversion curves; the black one also draws the plot frame and its ticks.
constexpr COLORREF kCurveRed = 0x0000FF;
constexpr COLORREF kCurveBlue = 0xFF0000;
constexpr COLORREF kCurveGreen = 0x00FF00;
constexpr COLORREF kCurveBlack = 0x000000;
constexpr COLORREF kCurveColors[kLineCount] = {kCurveRed, kCurveBlue, kCurveGreen, kCurveBlack};

// Colour samples of the parameter table, one per line, and the pen of its grid lines.
constexpr COLORREF kTableFrameColor = RGB(0, 0, 0);
constexpr COLORREF kTableSampleColors[kLineCount]
    = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 0), RGB(0, 0, 0)};

// Pens of the point symbols on the plot, by colour group (symbol index / 3). The green is
// darker than the curves' green.
constexpr COLORREF kSymbolPenColors[kLineCount] = {0x0000FF, 0xFF0000, 0x008000, 0x000000};
