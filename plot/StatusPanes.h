#pragma once
// The six status-bar panes that each paint of the plot writes: N, k, Ca0 and their toolbar
// steps, each printed with as many decimals as the value needs.

#include <cstddef>

struct PaneFormat
{
    const char *fixed; // "%.*f" form, the usual one
    const char *exponent; // "%.*e" form, for values whose fixed form does not fit
};

// The pane text of a value into buf (size characters with the terminating zero): the fixed
// form with CVelkonarView::GetDecimals(value) decimals, or, when that text would not fit,
// the exponent form with the same precision. Never writes beyond the buffer.
void FormatPaneText(char *buf, std::size_t size, const PaneFormat &format, double value);
