#pragma once
// The plot view: fractional conversion against time for the current parameter line and up
// to three previous ones, with both axes, the parameter table and the measured points. The
// paint (OnDraw) serves the screen, the printed page and the preview alike.

#include "platform/font.h"
#include "platform/view.h"
#include "plot/AxisRange.h"

class CDC;
class CPen;
class CVelkonarDoc;

class CVelkonarView : public CView
{
protected:
    CVelkonarView();
    DECLARE_DYNCREATE(CVelkonarView)

public:
    CFont m_fontLabel; // tick labels of both axes
    CFont m_fontLabelRotated; // the conversion-axis title, reading top to bottom
    CFont m_fontTitle; // the time-axis title
    LOGFONT m_logFont; // the description the fonts are made from
    CFont m_fontTable; // the parameter table
    int m_nTickLength = 0; // logical units; set by every paint
    int m_nUnitsPerPixel = 0; // logical units per device pixel; set by every paint

    ~CVelkonarView() override;

    CVelkonarDoc *GetDocument() const;
    void OnDraw(CDC *pDC) override;
    // Printing and preview (ViewPrinting.cpp): one landscape page of the paint.
    BOOL OnPreparePrinting(CPrintInfo *pInfo) override;
    void OnBeginPrinting(CDC *pDC, CPrintInfo *pInfo) override;
    void OnEndPrinting(CDC *pDC, CPrintInfo *pInfo) override;

    // Drawing routines of the paint; each expects the layout the paint has set up.
    void DrawParameterTable(CDC *pDC);
    // Compensates k, settles the time scale in the store and draws the time axis.
    void ScaleTimeAxis(CDC *pDC);
    void DrawTimeAxis(AxisRange range, CDC *pDC);
    int TimeAxisDepth(CDC *pDC, int right, int tick);
    // One line's curve in the selected pen, clipped to the plot frame; the clip stays.
    void DrawConversionCurve(CDC *pDC, double N, double k, double Ca0);
    void DrawPoints(CDC *pDC);

    // Number of decimals (0 to 9, or 8 when none fits) with which v is printed with "%.*f".
    static int GetDecimals(double v);
    // Widens {lo, hi} to a tick range whose step is a round number.
    static AxisRange NiceAxisRange(double lo, double hi);

    // Toolbar: the arrows step N, k and Ca0 of the current line by their steps, or the
    // steps by a factor of 10, within limits; the labels do nothing.
    void OnReactionOrderUp();
    void OnReactionOrderLabel();
    void OnReactionOrderDown();
    void OnRateConstantUp();
    void OnRateConstantLabel();
    void OnRateConstantDown();
    void OnInitialConcUp();
    void OnInitialConcLabel();
    void OnInitialConcDown();
    void OnReactionOrderIncUp();
    void OnReactionOrderIncLabel();
    void OnReactionOrderIncDown();
    void OnRateConstantIncUp();
    void OnRateConstantIncLabel();
    void OnRateConstantIncDown();
    void OnInitialConcIncUp();
    void OnInitialConcIncLabel();
    void OnInitialConcIncDown();

protected:
    // Carries out the one further repaint that a click into the points grid asked for.
    void OnMouseMove(UINT nFlags, CPoint point);

private:
    struct PaintPens;
    // What the conversion axis leaves for the placement of its title.
    struct ConversionAxisMetrics
    {
        int halfLabelHeight;
        int lastLabelWidth;
    };

    void LoadSymbolBitmaps();
    void CreateFonts();
    void SetUpMapping(CDC *pDC, CSize &windowExt, CSize &viewportExt);
    RECT DrawingArea(CDC *pDC, CSize viewportExt);
    void LayOutFrameAndTable(CDC *pDC, const RECT &area, CSize viewportExt);
    void MakeRoomForAxes(CDC *pDC, const RECT &area, int tickLength);
    void DrawPlotFrame(CDC *pDC);
    void KeepParamBox();
    ConversionAxisMetrics DrawConversionAxis(CDC *pDC);
    // area: the drawing area in device units, which the title never leaves.
    void DrawConversionAxisTitle(CDC *pDC, const ConversionAxisMetrics &axis, const RECT &area);
    void DrawPreviousLines(CDC *pDC, PaintPens &pens);
    void WriteStatusPanes();

    DECLARE_MESSAGE_MAP()
};
