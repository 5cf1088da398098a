// The plot view: construction and the paint, one call per step.

#include "plot/VelkonarView.h"

#include "app/VelkonarDoc.h"
#include "gridkit/gwgrid.h"
#include "params/Conversions.h"
#include "params/ParamBox.h"
#include "params/PointSymbols.h"
#include "params/SaturatingInt.h"
#include "params/SharedState.h"
#include "platform/bitmap.h"
#include "platform/commandids.h"
#include "platform/dc.h"
#include "platform/format.h"
#include "platform/pen.h"
#include "plot/LineColors.h"
#include "res/resource.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kFontFace[] = "Times New Roman";
constexpr LONG kLabelFontHeight = -540; // 5.4 mm
constexpr LONG kTitleFontHeight = -630;
constexpr LONG kTableFontHeight = -360;
constexpr LONG kTopToBottom = -900; // a quarter turn clockwise

constexpr int kUnitsPerPixelPrinting = 25;
constexpr int kTickLengthDivisor = 150; // of the window extent's width
constexpr int kConversionTicks = 10; // intervals from 0.0 to 1.0
constexpr int kTextBufferSize = 100;
constexpr char kConversionAxisTitle[] = "Fractional Converesion";

} // namespace

// The four pens of one paint: made at its start, released at its end.
struct CVelkonarView::PaintPens
{
    explicit PaintPens(int width)
    {
        black.CreatePen(PS_SOLID, width, kCurveBlack);
        blue.CreatePen(PS_SOLID, width, kCurveBlue);
        green.CreatePen(PS_SOLID, width, kCurveGreen);
        red.CreatePen(PS_SOLID, width, kCurveRed);
    }
    CPen black;
    CPen blue;
    CPen green;
    CPen red;
};

IMPLEMENT_DYNCREATE(CVelkonarView, CView)

BEGIN_MESSAGE_MAP(CVelkonarView, CView)
ON_COMMAND(ID_REACTION_ORDER_UP, OnReactionOrderUp)
ON_COMMAND(ID_REACTION_ORDER_DOWN, OnReactionOrderDown)
ON_COMMAND(ID_RATE_CONSTANT_DOWN, OnRateConstantDown)
ON_COMMAND(ID_INITIAL_CONC_DOWN, OnInitialConcDown)
ON_COMMAND(ID_INITIAL_CONC_INC_DOWN, OnInitialConcIncDown)
ON_COMMAND(ID_INITIAL_CONC_INC_UP, OnInitialConcIncUp)
ON_COMMAND(ID_INITIAL_CONC_UP, OnInitialConcUp)
ON_COMMAND(ID_RATE_CONSTANT_INC_DOWN, OnRateConstantIncDown)
ON_COMMAND(ID_RATE_CONSTANT_INC_UP, OnRateConstantIncUp)
ON_COMMAND(ID_RATE_CONSTANT_UP, OnRateConstantUp)
ON_COMMAND(ID_REACTION_ORDER_INC_DOWN, OnReactionOrderIncDown)
ON_COMMAND(ID_REACTION_ORDER_INC_UP, OnReactionOrderIncUp)
ON_WM_MOUSEMOVE()
ON_COMMAND(ID_REACTION_ORDER_LABEL, OnReactionOrderLabel)
ON_COMMAND(ID_RATE_CONSTANT_INC_LABEL, OnRateConstantIncLabel)
ON_COMMAND(ID_RATE_CONSTANT_LABEL, OnRateConstantLabel)
ON_COMMAND(ID_REACTION_ORDER_INC_LABEL, OnReactionOrderIncLabel)
ON_COMMAND(ID_INITIAL_CONC_INC_LABEL, OnInitialConcIncLabel)
ON_COMMAND(ID_INITIAL_CONC_LABEL, OnInitialConcLabel)
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CVelkonarView::CVelkonarView()
{
    LoadSymbolBitmaps();
    CreateFonts();
    g_bRepaintPending = 0;
}

CVelkonarView::~CVelkonarView()
{
    m_fontTable.DeleteObject();
    m_fontTitle.DeleteObject();
    m_fontLabelRotated.DeleteObject();
    m_fontLabel.DeleteObject();
}

CVelkonarDoc *CVelkonarView::GetDocument() const
{
    ASSERT(m_pDocument == nullptr || dynamic_cast<CVelkonarDoc *>(m_pDocument) != nullptr);
    return static_cast<CVelkonarDoc *>(m_pDocument);
}

void CVelkonarView::LoadSymbolBitmaps()
{
    for (int i = 0; i < kSymbolCount; ++i)
        g_bmpSymbols[i].LoadBitmap(SymbolBitmapId(i));
}

void CVelkonarView::CreateFonts()
{
    std::memset(&m_logFont, 0, sizeof m_logFont);
    std::strcpy(m_logFont.lfFaceName, kFontFace);
    m_logFont.lfHeight = kLabelFontHeight;
    m_fontLabel.CreateFontIndirect(&m_logFont);
    m_logFont.lfHeight = kTitleFontHeight;
    m_fontTitle.CreateFontIndirect(&m_logFont);
    m_logFont.lfHeight = kTableFontHeight;
    m_fontTable.CreateFontIndirect(&m_logFont);

    std::memset(&m_logFont, 0, sizeof m_logFont);
    std::strcpy(m_logFont.lfFaceName, kFontFace);
    m_logFont.lfHeight = kLabelFontHeight;
    m_logFont.lfEscapement = kTopToBottom;
    m_fontLabelRotated.CreateFontIndirect(&m_logFont);
}

void CVelkonarView::OnDraw(CDC *pDC)
{
    // The document holds nothing the plot shows; the paint only checks that it is there.
    if (CVelkonarDoc *pDoc = GetDocument())
        ASSERT_VALID(pDoc);
    CSize windowExt;
    CSize viewportExt;
    SetUpMapping(pDC, windowExt, viewportExt);
    pDC->SelectClipRgn(nullptr);
    const RECT area = DrawingArea(pDC, viewportExt);
    LayOutFrameAndTable(pDC, area, viewportExt);
    MakeRoomForAxes(pDC, area, windowExt.cx / kTickLengthDivisor);

    PaintPens pens(2 * m_nUnitsPerPixel);
    CPen *pOldPen = pDC->SelectObject(&pens.black);
    DrawPlotFrame(pDC);
    m_nTickLength = windowExt.cx / kTickLengthDivisor;

    KeepParamBox();
    const ConversionAxisMetrics axis = DrawConversionAxis(pDC);
    DrawConversionAxisTitle(pDC, axis, area);
    DrawParameterTable(pDC);
    ScaleTimeAxis(pDC);
    DrawPreviousLines(pDC, pens);

    pDC->SelectClipRgn(nullptr);
    DrawPoints(pDC);
    pDC->SelectObject(&pens.red);
    DrawConversionCurve(pDC, g_paramBox.m_N, g_paramBox.m_k, g_paramBox.m_Ca0);

    WriteStatusPanes();
    pDC->SelectObject(pOldPen);
}

// MM_HIMETRIC: 0.01 mm, y growing upward. The window extent is in logical units and the
// viewport extent in device units (its height negative).
void CVelkonarView::SetUpMapping(CDC *pDC, CSize &windowExt, CSize &viewportExt)
{
    pDC->SetMapMode(MM_HIMETRIC);
    windowExt = pDC->GetWindowExt();
    viewportExt = pDC->GetViewportExt();
    m_nUnitsPerPixel = windowExt.cx / viewportExt.cx;
}

// In device units: the whole page when printing, else the client area.
RECT CVelkonarView::DrawingArea(CDC *pDC, CSize viewportExt)
{
    RECT area {0, 0, 0, 0};
    if (pDC->IsPrinting()) {
        m_nUnitsPerPixel = kUnitsPerPixelPrinting;
        area = RECT {0, 0, viewportExt.cx, -viewportExt.cy};
    } else {
        GetClientRect(&area);
    }
    return area;
}

// The margins come from the viewport extent (the whole display or page), not from the area,
// so resizing the window changes the frame's size but not its margins.
void CVelkonarView::LayOutFrameAndTable(CDC *pDC, const RECT &area, CSize viewportExt)
{
    RECT frame;
    frame.bottom = area.bottom + viewportExt.cy / 12;
    frame.top = area.top - viewportExt.cy / 8;
    frame.left = area.left + viewportExt.cx / 15;
    frame.right = area.right - viewportExt.cx / 20;
    RECT band {frame.left, 0, frame.right, frame.top};

    pDC->DPtoLP(&frame);
    pDC->DPtoLP(&band);
    g_rcPlot = frame;
    g_rcTable = band;
}

// The margins around the frame hold the axes: left of it the conversion labels and, half a
// label height further out, their title; below it the time labels and "Time". Where a margin
// is too narrow for them (a portrait page, a low window, or a printer that cannot print near
// the sheet's edge), the frame's edge moves in just far enough (the band above the frame
// follows its left edge), so that nothing of the axes leaves the drawing area and the title
// does not run into the labels. Where they fit, the frame stays where the margins put it.
void CVelkonarView::MakeRoomForAxes(CDC *pDC, const RECT &area, int tickLength)
{
    pDC->SelectObject(&m_fontLabel);
    TEXTMETRIC tm {};
    pDC->GetTextMetrics(&tm);
    const int halfH = (tm.tmHeight + tm.tmExternalLeading) / 2;
    const int widestLabel = pDC->GetTextExtent("1.0").cx;
    pDC->SelectObject(&m_fontLabelRotated);
    const int titleHeight = pDC->GetTextExtent(kConversionAxisTitle).cy;

    RECT inside = area;
    pDC->DPtoLP(&inside);
    int left = AddSaturated(inside.left, titleHeight);
    left = AddSaturated(left, halfH);
    left = AddSaturated(left, widestLabel);
    left = AddSaturated(left, (3 * tickLength) / 2);
    if (g_rcPlot.left < left) {
        g_rcPlot.left = left;
        g_rcTable.left = left;
    }
    const int bottom = AddSaturated(inside.bottom, TimeAxisDepth(pDC, g_rcPlot.right, tickLength));
    g_rcPlot.bottom = std::max(g_rcPlot.bottom, bottom);
}

void CVelkonarView::DrawPlotFrame(CDC *pDC)
{
    const RECT &rc = g_rcPlot;
    pDC->MoveTo(rc.left, rc.bottom);
    pDC->LineTo(rc.left, rc.top);
    pDC->LineTo(rc.right, rc.top);
    pDC->LineTo(rc.right, rc.bottom);
    pDC->LineTo(rc.left, rc.bottom);
}

// Keeps the "Parameters" dialog: the view to repaint, the dialog's window (made at the first
// paint, hidden), its visibility, and its grid's sheet name. A dialog or grid that could not
// be made or found leaves out the steps that need it; the dialog pointer stays null until
// the dialog has a window, so a later paint tries again.
void CVelkonarView::KeepParamBox()
{
    g_paramBox.m_pView = this;
    if (g_pParamBoxWnd == nullptr && g_paramBox.GetSafeHwnd() == nullptr)
        g_paramBox.Create(IDD_PARAMBOX);
    if (g_paramBox.GetSafeHwnd() == nullptr)
        return;
    g_paramBox.ShowWindow(g_bParamBoxVisible ? SW_SHOW : SW_HIDE);
    g_pParamBoxWnd = &g_paramBox;
    if (auto *pGrid = dynamic_cast<CGWGrid *>(g_paramBox.GetDlgItem(IDC_POINTS_GRID)))
        pGrid->SetSheetName(0, "Sheet 0");
}

// Ticks and labels 0.0 to 1.0 on the frame's left edge. Each tick is placed from its index
// directly, so the last lies on the frame's top; the label values are a running sum of
// tenths, which "%.1f" still shows as exact tenths.
CVelkonarView::ConversionAxisMetrics CVelkonarView::DrawConversionAxis(CDC *pDC)
{
    const RECT &rc = g_rcPlot;
    const double yStep
        = (CConversions::IntToDouble(rc.top) - CConversions::IntToDouble(rc.bottom)) / 10.0;

    pDC->SelectObject(&m_fontLabel);
    TEXTMETRIC tm {};
    pDC->GetTextMetrics(&tm);
    pDC->SetBkMode(TRANSPARENT);
    const int halfH = (tm.tmHeight + tm.tmExternalLeading) / 2;

    char text[kTextBufferSize];
    int width = 0;
    double v = 0.0;
    for (int i = 0; i <= kConversionTicks; ++i) {
        const int y = AddSaturated(
            rc.bottom, CConversions::RoundDouble(CConversions::IntToDouble(i) * yStep));
        pDC->MoveTo(rc.left, y);
        pDC->LineTo(rc.left - m_nTickLength, y);
        AfxFormat(text, sizeof text, "%.1f", v);
        width = pDC->GetTextExtent(text).cx;
        pDC->TextOut(rc.left - (3 * m_nTickLength) / 2 - width, y + halfH, text);
        v += 0.1;
    }
    return ConversionAxisMetrics {halfH, width};
}

// The title reads top to bottom with the tops of its characters toward the plot, half a
// label height left of the widest label ("1.0"), so that it also fits the narrower margin of
// a small display. It starts half its length above the frame's middle, so that it stands
// centred on the middle of the conversion axis. The frame leaves room for it on the left
// (MakeRoomForAxes); where it would still reach beyond an edge of the drawing area (a low
// window), it moves in just far enough to lie inside; if the area is lower than the title is
// long, its start stays at the area's top.
void CVelkonarView::DrawConversionAxisTitle(
    CDC *pDC, const ConversionAxisMetrics &axis, const RECT &area)
{
    const RECT &rc = g_rcPlot;
    pDC->SelectObject(&m_fontLabelRotated);
    const CSize extent = pDC->GetTextExtent(kConversionAxisTitle);
    const int length = extent.cx;
    int x0 = rc.left - (3 * m_nTickLength) / 2 - axis.lastLabelWidth - axis.halfLabelHeight;
    int y0 = rc.bottom + (rc.top - rc.bottom) / 2 + length / 2;

    // Turned a quarter clockwise, the text's cell reaches from x0 - height to x0 and from
    // y0 down to y0 - length.
    RECT inside = area;
    pDC->DPtoLP(&inside);
    x0 = std::max(x0, AddSaturated(inside.left, extent.cy));
    y0 = std::max(y0, AddSaturated(inside.bottom, length));
    y0 = std::min(y0, inside.top);
    pDC->TextOut(x0, y0, kConversionAxisTitle);
}

// Previous lines 1, 2, 3 in blue, green and black, each only while it is shown.
void CVelkonarView::DrawPreviousLines(CDC *pDC, PaintPens &pens)
{
    CPen *linePens[3] = {&pens.blue, &pens.green, &pens.black};
    for (int j = 0; j < 3; ++j) {
        if (g_paramBox.m_prevShown[j] == 0)
            continue;
        pDC->SelectObject(linePens[j]);
        DrawConversionCurve(
            pDC, g_paramBox.m_prevN[j], g_paramBox.m_prevK[j], g_paramBox.m_prevCa0[j]);
    }
}
