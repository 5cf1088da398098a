// The time axis: k compensation, the automatic or frozen time scale, and the axis under the
// plot frame with its ticks, labels and title.

#include "params/Conversions.h"
#include "params/ParamBox.h"
#include "params/SaturatingInt.h"
#include "params/SharedState.h"
#include "platform/dc.h"
#include "platform/format.h"
#include "platform/pen.h"
#include "plot/RateLaw.h"
#include "plot/VelkonarView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double kTargetConversion = 0.99;
constexpr double kGapPerRightEdge = 0.006;
constexpr int kMaxLabelDecimals = 10;
constexpr int kMaxFixedLabelLength = 8;
constexpr int kLabelBufferSize = 500; // the fixed form of a value near 1e300 has 302 chars
constexpr int kMostThinTicks = 100; // from this count on only labelled ticks are drawn
constexpr double kLongTick = 1.2; // labelled ticks when some go unlabelled
constexpr double kTickCountLimit = 2147483648.0; // 2^31
constexpr char kTimeAxisTitle[] = "Time";

// The step gets the sign of hi - lo; a zero step stays zero.
double StepTowardHi(const AxisRange &range)
{
    if (range.hi < range.lo)
        return range.step > 0 ? -range.step : range.step;
    return range.step < 0 ? -range.step : range.step;
}

// Number of ticks; 0 when the count is not a finite number below 2^31.
int TickCount(const AxisRange &range)
{
    const double count = std::fabs((range.hi - range.lo) / range.step + 1);
    if (!(count < kTickCountLimit))
        return 0;
    return CConversions::RoundDouble(count);
}

int LabelDecimals(double step)
{
    int decimals = 0;
    while (std::fabs(step) < 0.999999 && decimals < kMaxLabelDecimals) {
        step *= 10;
        ++decimals;
    }
    return decimals;
}

// Each label takes the fixed form unless that is longer than 8 characters; the exponent form
// then carries the decimals plus the order of magnitude of the axis's first value.
std::vector<std::string> TickLabels(const AxisRange &range, int count)
{
    const int decimals = LabelDecimals(range.step);
    const int magnitude = range.lo == 0 ? 0 : TruncateToInt(std::log10(std::fabs(range.lo)));
    std::vector<std::string> labels;
    labels.reserve(std::size_t(count));
    char text[kLabelBufferSize];
    for (int i = 0; i < count; ++i) {
        const double v = range.lo + CConversions::IntToDouble(i) * range.step;
        AfxFormat(text, sizeof text, "%.*f", decimals, v);
        if (std::strlen(text) > std::size_t(kMaxFixedLabelLength))
            AfxFormat(text, sizeof text, "%.*e", decimals + magnitude, v);
        labels.emplace_back(text);
    }
    return labels;
}

} // namespace

void CVelkonarView::ScaleTimeAxis(CDC *pDC)
{
    CParamBox &store = g_paramBox;
    if (store.m_bCompensateK == 1)
        store.m_k = CompensatedK(store.m_timeScale, store.m_N, store.m_Ca0);

    AxisRange range;
    if (store.m_bFreezeTimeScale == 0) {
        store.m_timeScale = TimeToConversion(kTargetConversion, store.m_N, store.m_k, store.m_Ca0);
        range = NiceAxisRange(0.0, store.m_timeScale);
        store.m_timeScale = range.hi;
    } else {
        range = NiceAxisRange(0.0, store.m_timeScale);
        range.hi = store.m_timeScale;
    }
    DrawTimeAxis(range, pDC);
}

// How far below a frame whose right edge is at right the time axis puts ink at most: down to
// the baseline of its title in the lower position, under long ticks and the gap ("Time" has
// no descenders).
int CVelkonarView::TimeAxisDepth(CDC *pDC, int right, int tick)
{
    pDC->SelectObject(&m_fontTitle);
    TEXTMETRIC tm {};
    pDC->GetTextMetrics(&tm);
    const int titleHeight = pDC->GetTextExtent(kTimeAxisTitle).cy;
    const int gap = CConversions::RoundDouble(kGapPerRightEdge * CConversions::IntToDouble(right));
    int depth = TruncateToInt(std::ceil(kLongTick * tick));
    depth = AddSaturated(depth, gap);
    depth = AddSaturated(depth, titleHeight);
    return AddSaturated(depth, tm.tmAscent);
}

// Positions along the axis are worked out in double from the frame's edges and become ints
// only at the end, saturating, so that no value of the range can overflow a coordinate.
void CVelkonarView::DrawTimeAxis(AxisRange range, CDC *pDC)
{
    const int L = g_rcPlot.left;
    const int R = g_rcPlot.right;
    const int B = g_rcPlot.bottom;
    const double left = CConversions::IntToDouble(L);
    const double width = CConversions::IntToDouble(R) - left;
    const int tick = m_nTickLength;

    CPen thickPen;
    CPen thinPen;
    thickPen.CreatePen(PS_SOLID, 3 * m_nUnitsPerPixel, 0x000000);
    thinPen.CreatePen(PS_SOLID, 2 * m_nUnitsPerPixel, 0x000000);
    CPen *pOldPen = pDC->SelectObject(&thinPen);

    range.step = StepTowardHi(range);
    const double span = range.hi - range.lo;
    const int gap = CConversions::RoundDouble(kGapPerRightEdge * CConversions::IntToDouble(R));
    const int count = TickCount(range);
    std::vector<std::string> labels = TickLabels(range, count);

    if (count < kMostThinTicks) {
        double v = range.lo;
        for (int i = 0; i < count; ++i) {
            const int x
                = AddSaturated(L, CConversions::RoundDouble(width * ((v - range.lo) / span)));
            pDC->MoveTo(x, B);
            pDC->LineTo(x, SubtractSaturated(B, tick));
            v += range.step;
        }
    }

    const double perStep = width * (range.step / span);
    pDC->SelectObject(&m_fontLabel);
    pDC->SetBkMode(TRANSPARENT);
    int widest = 0;
    for (const std::string &label : labels)
        widest = std::max(widest, int(pDC->GetTextExtent(label.c_str()).cx));

    // Labels centred on ticks n apart never overlap. A frame without a positive width (a
    // window narrower than the frame's margins) has no room between its ticks: it gets no
    // labels, and neither does any other spacing that gives no interval of at least one.
    const double interval = CConversions::IntToDouble(AddSaturated(widest, gap)) / perStep + 1;
    const int n = perStep > 0 ? TruncateToInt(interval) : 0;
    const int labelY = SubtractSaturated(SubtractSaturated(B, tick), gap);
    const int longTickEnd = TruncateToInt(CConversions::IntToDouble(B) - kLongTick * tick);
    if (n >= 1) {
        double v = range.lo;
        for (long long i = 0; i < count; i += n) {
            const double x = left + width * ((v - range.lo) / span);
            const int halfExtent = pDC->GetTextExtent(labels[std::size_t(i)].c_str()).cx / 2;
            pDC->TextOut(TruncateToInt(x - halfExtent), labelY, labels[std::size_t(i)].c_str());
            if (n != 1) {
                const int xTick = TruncateToInt(x);
                pDC->SelectObject(&thickPen);
                pDC->MoveTo(xTick, B);
                pDC->LineTo(xTick, longTickEnd);
            }
            v += n * range.step;
        }
    }
    labels.clear();
    labels.shrink_to_fit();

    // "Time" centred under the frame, below the labels; a fifth of a tick lower still when the
    // labelled ticks are long.
    pDC->SelectObject(&m_fontTitle);
    pDC->SetBkMode(TRANSPARENT);
    const CSize ext = pDC->GetTextExtent(kTimeAxisTitle);
    const int x = TruncateToInt(left + std::trunc((width - ext.cx) / 2));
    const bool lowered = n != 1 || count == 0; // an axis without ticks counts as unlabelled
    const int y = lowered
        ? TruncateToInt(CConversions::IntToDouble(B) - kLongTick * tick - ext.cy - gap)
        : SubtractSaturated(labelY, ext.cy);
    pDC->TextOut(x, y, kTimeAxisTitle);

    pDC->SelectObject(pOldPen);
}
