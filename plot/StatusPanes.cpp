// The status panes of the plot's paint.

#include "plot/StatusPanes.h"

#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/format.h"
#include "platform/statusbar.h"
#include "plot/VelkonarView.h"

#include <string>

namespace {

constexpr int kTextBufferSize = 100;
constexpr int kPaneCount = 6;

constexpr PaneFormat kPaneFormats[kPaneCount] = {
    {"N= %.*f", "N= %.*e"},
    {"k= %.*f", "k= %.*e"},
    {"Ca0= %.*f", "Ca0= %.*e"},
    {"N Inc= %.*f", "N Inc= %.*e"},
    {"k Inc= %.*f", "k Inc= %.*e"},
    {"Ca0 Inc = %.*f", "Ca0 Inc = %.*e"},
};

} // namespace

// A value of 1e85 or more in magnitude has 86 digits before its point, and GetDecimals gives
// such values 8 decimals: the fixed form would not fit the paint's buffer.
void FormatPaneText(char *buf, std::size_t size, const PaneFormat &format, double value)
{
    const int decimals = CVelkonarView::GetDecimals(value);
    const std::string fixed = AfxFormatString(format.fixed, decimals, value);
    if (fixed.size() < size) {
        AfxFormat(buf, size, "%s", fixed.c_str());
        return;
    }
    AfxFormat(buf, size, format.exponent, decimals, value);
}

void CVelkonarView::WriteStatusPanes()
{
    const double values[kPaneCount] = {g_paramBox.m_N, g_paramBox.m_k, g_paramBox.m_Ca0,
        g_paramBox.m_NInc, g_paramBox.m_kInc, g_paramBox.m_Ca0Inc};
    char text[kTextBufferSize];
    for (int i = 0; i < kPaneCount; ++i) {
        FormatPaneText(text, sizeof text, kPaneFormats[i], values[i]);
        g_wndStatusBar.SetPaneText(i, text, TRUE);
    }
}
