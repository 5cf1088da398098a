// The parameter table above the plot frame: the legend of the plot. A ruled grid of five
// columns and five rows: the column headers, then one row per parameter line (current, then
// previous lines 1 to 3) with the line's colour sample, its N, k and Ca0, and its sum of
// squared differences against the measured points.

#include "grid/xypairs.h"
#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/dc.h"
#include "platform/pen.h"
#include "plot/LineColors.h"
#include "plot/StatusPanes.h"
#include "plot/VelkonarView.h"

namespace {

constexpr int kTableRows = 5; // headers, then one row per line
constexpr int kTableColumns = 5; // sample, N, k, Ca0, sum
// The band holds seven row heights (one empty above the grid and one below) and six column
// widths (half an empty one on each side).
constexpr int kBandRows = 7;
constexpr int kBandColumns = 6;
constexpr int kTextBufferSize = 100;

const char *const kHeaders[kTableColumns] = {
    nullptr, // the sample column has no header
    "N (Reaction Order)",
    "k (Rate Constant)",
    "C0 (Initial Concen.)",
    "Sum of Delta Squared",
};

// A value the way the status panes show one: as many decimals as it needs, and the exponent
// form for a value so large that its fixed form would not fit the buffer.
constexpr PaneFormat kValueFormat = {"%.*f", "%.*e"};

// All in logical units; every division truncates toward zero. The band's y grows upward and
// its bottom lies below its top, so the row height is negative: a row step goes down.
struct TableGeometry
{
    explicit TableGeometry(const RECT &band)
        : rowHeight((band.bottom - band.top) / kBandRows)
        , columnWidth((band.right - band.left) / kBandColumns)
        , x0(band.left + columnWidth / 2)
        , y1(band.top + rowHeight)
    { }
    int VerticalLine(int c) const { return x0 + c * columnWidth; }
    int HorizontalLine(int j) const { return y1 + j * rowHeight; }
    // Left edge of a text of this width centred on column c.
    int CentredText(int c, int width) const { return VerticalLine(c) + (columnWidth - width) / 2; }

    int rowHeight;
    int columnWidth;
    int x0;
    int y1;
};

// What one table row shows of its line.
struct TableLine
{
    int shown;
    double values[kTableColumns]; // index 0 unused: the sample column holds no value
};

void DrawGridLines(CDC *pDC, const TableGeometry &g)
{
    // The top-left cell is open: the top line starts one column in, and the left line one row
    // down.
    for (int j = 0; j <= kTableRows; ++j) {
        pDC->MoveTo(g.VerticalLine(j == 0 ? 1 : 0), g.HorizontalLine(j));
        pDC->LineTo(g.VerticalLine(kTableColumns), g.HorizontalLine(j));
    }
    for (int c = 0; c <= kTableColumns; ++c) {
        pDC->MoveTo(g.VerticalLine(c), g.HorizontalLine(c == 0 ? 1 : 0));
        pDC->LineTo(g.VerticalLine(c), g.HorizontalLine(kTableRows));
    }
}

void DrawHeaders(CDC *pDC, const TableGeometry &g)
{
    for (int c = 1; c < kTableColumns; ++c) {
        const int width = pDC->GetTextExtent(kHeaders[c]).cx;
        pDC->TextOut(g.CentredText(c, width), g.HorizontalLine(0), kHeaders[c]);
    }
}

// The middle of table row r: (2r + 1) half rows below the grid's top line, the product
// formed before it is halved.
int RowMiddle(const TableGeometry &g, int r)
{
    return g.y1 + ((2 * r + 1) * g.rowHeight) / 2;
}

} // namespace

void CVelkonarView::DrawParameterTable(CDC *pDC)
{
    CPen framePen;
    CPen samplePens[kLineCount];
    framePen.CreatePen(PS_SOLID, m_nUnitsPerPixel, kTableFrameColor);
    CPen *pOldPen = pDC->SelectObject(&framePen);

    const TableGeometry g(g_rcTable);
    DrawGridLines(pDC, g);

    // The sums shown are those of the values standing now, whether or not the grid pointer
    // has been taken yet: the computation needs no grid object.
    CXYPairs::ComputeDeltaXSquared();

    pDC->SelectObject(&m_fontTable);
    DrawHeaders(pDC, g);

    for (int line = 0; line < kLineCount; ++line)
        samplePens[line].CreatePen(PS_SOLID, 4 * m_nUnitsPerPixel, kTableSampleColors[line]);
    for (int r = 1; r < kTableRows; ++r) {
        pDC->SelectObject(&samplePens[r - 1]);
        const int y = RowMiddle(g, r);
        pDC->MoveTo(g.x0 + g.columnWidth / 8, y);
        pDC->LineTo(g.x0 + (7 * g.columnWidth) / 8, y);
    }

    const CParamBox &s = g_paramBox;
    const TableLine lines[kLineCount] = {
        {1, {0.0, s.m_N, s.m_k, s.m_Ca0, s.m_sumDeltaSq[kSumCurrentLine]}},
        {s.m_prevShown[0],
            {0.0, s.m_prevN[0], s.m_prevK[0], s.m_prevCa0[0],
                s.m_sumDeltaSq[SumSlotOfPrevLine(1)]}},
        {s.m_prevShown[1],
            {0.0, s.m_prevN[1], s.m_prevK[1], s.m_prevCa0[1],
                s.m_sumDeltaSq[SumSlotOfPrevLine(2)]}},
        {s.m_prevShown[2],
            {0.0, s.m_prevN[2], s.m_prevK[2], s.m_prevCa0[2],
                s.m_sumDeltaSq[SumSlotOfPrevLine(3)]}},
    };
    char text[kTextBufferSize];
    for (int c = 1; c < kTableColumns; ++c) {
        for (int r = 1; r < kTableRows; ++r) {
            const TableLine &line = lines[r - 1];
            if (line.shown == 0)
                continue;
            FormatPaneText(text, sizeof text, kValueFormat, line.values[c]);
            const int width = pDC->GetTextExtent(text).cx;
            pDC->TextOut(g.CentredText(c, width), g.HorizontalLine(r), text);
        }
    }

    // The table's pens go when this returns; none of them may still be selected then. The
    // table font stays: every later drawing step selects its own.
    pDC->SelectObject(pOldPen);
}
