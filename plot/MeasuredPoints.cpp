// The measured points on the plot, each with the symbol chosen for its grid row, and the
// one further repaint that a click into the points grid asks for at the next mouse move.

#include "grid/xypairs_rows.h"
#include "params/Conversions.h"
#include "params/ParamBox.h"
#include "params/PointRecord.h"
#include "params/PointSymbols.h"
#include "params/SaturatingInt.h"
#include "params/SharedState.h"
#include "platform/dc.h"
#include "platform/pen.h"
#include "plot/LineColors.h"
#include "plot/PlotMapping.h"
#include "plot/VelkonarView.h"

namespace {

// A row holds a point when both its conversion and its time are nonzero. All 100 marks are
// written, so a row emptied since the last paint leaves the sums from the next one on.
void RefreshPointsInUse()
{
    for (int row = kFirstPointRow; row <= kLastPointRow; ++row)
        PointOfRow(row).bInUse = HoldsAPoint(ReadPointCells(row)) ? 1 : 0;
}

// One symbol centred on (xp, yp). Its corners are truncated, not rounded; positions far
// beyond the plot (a zero time scale, typed extremes) saturate at the int range.
void DrawSymbol(CDC *pDC, SymbolShape shape, int xp, int yp, double h)
{
    const double x = CConversions::IntToDouble(xp);
    const double y = CConversions::IntToDouble(yp);
    const int left = TruncateToInt(x - h);
    const int right = TruncateToInt(x + h);
    const int low = TruncateToInt(y - h);
    const int high = TruncateToInt(y + h);
    switch (shape) {
    case SYMBOL_CROSS:
        pDC->MoveTo(left, low);
        pDC->LineTo(right, high);
        pDC->MoveTo(left, high);
        pDC->LineTo(right, low);
        break;
    case SYMBOL_CIRCLE:
        pDC->Ellipse(left, low, right, high);
        break;
    case SYMBOL_SQUARE:
        pDC->Rectangle(left, low, right, high);
        break;
    }
}

} // namespace

// Points are drawn unclipped, in row order, so a later row's symbol lies over an earlier one.
// They use the mapping of the curves, so a point sits on a curve through its conversion and
// time.
void CVelkonarView::DrawPoints(CDC *pDC)
{
    CPen pens[kLineCount];
    for (int group = 0; group < kLineCount; ++group)
        pens[group].CreatePen(PS_SOLID, 2 * m_nUnitsPerPixel, kSymbolPenColors[group]);

    RefreshPointsInUse();

    const PlotMapping mapping;
    // About 5.7 device pixels. Multiplied by 8 first and then divided: grouping the constants
    // gives a different double for many widths (21 * 8 / 1.4 is 120.00000000000001, against
    // 120 for 21 * (8 / 1.4)), and the truncated corners can then differ by a unit.
    const double h = CConversions::IntToDouble(m_nUnitsPerPixel) * 8.0 / 1.4;

    CPen *pOldPen = nullptr;
    bool penChanged = false;
    for (int i = 0; i < kPointRecordCount; ++i) {
        if (g_points[i].bInUse != 1)
            continue;
        const PointCells p = ReadPointCells(i + kFirstPointRow);
        const int yp = mapping.YOfConversion(p.x);
        const int xp = mapping.XOfTime(p.t);
        const int symbol = g_points[i].nSymbol;
        CPen *pPrevious = pDC->SelectObject(&pens[SymbolColourGroupOf(symbol)]);
        if (!penChanged) {
            pOldPen = pPrevious;
            penChanged = true;
        }
        DrawSymbol(pDC, SymbolShapeOf(symbol), xp, yp, h);
    }

    // The pens go when this returns; none of them may still be selected then.
    if (penChanged)
        pDC->SelectObject(pOldPen);
}

void CVelkonarView::OnMouseMove(UINT nFlags, CPoint point)
{
    // A click into the points grid owes the plot one more repaint: the first paint that the
    // click asked for refreshed the rows in use, and only the next one sums with them.
    if (g_bRepaintPending != 0) {
        Invalidate(TRUE); // this is the view recorded in the store
        g_bRepaintPending = 0;
    }
    CView::OnMouseMove(nFlags, point);
}
