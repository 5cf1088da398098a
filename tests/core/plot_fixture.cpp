/*
 * Prepares each plot view test: it resets the parameter store and the plot globals, then makes a
 * 1000 x 700 popup view window. Its helpers paint that view on a recording screen surface and pick
 * recorded lines and texts out of the fixture's one recorder. Both SetUp and TearDown destroy any
 * parameter dialog window, so no test inherits one.
 */
#include "plot_fixture.h"

#include "params/PointRecord.h"
#include "platform/bitmap.h"

#include <QWidget>

void ResetPlotState()
{
    CParamBox &s = g_paramBox;
    for (double &sum : s.m_sumDeltaSq)
        sum = 0.0;
    for (int j = 0; j < 3; ++j) {
        s.m_prevShown[j] = 0;
        s.m_prevCa0[j] = s.m_prevK[j] = s.m_prevN[j] = 0.0;
    }
    s.m_pView = nullptr;
    s.m_Ca0 = 1.0;
    s.m_k = 0.05;
    s.m_N = 1.0;
    s.m_Ca0Inc = 1.0;
    s.m_kInc = 0.01;
    s.m_NInc = 0.1;
    s.m_timeScale = 0.0;
    s.m_bFreezeTimeScale = 0;
    s.m_bCompensateK = 0;

    g_rcPlot = RECT {0, 0, 0, 0};
    g_rcTable = RECT {0, 0, 0, 0};
    g_bRepaintPending = 0;
    g_bParamBoxVisible = 0;
    g_pParamBoxWnd = nullptr;
    g_pPointsGrid = nullptr;
    g_pPointsData = nullptr;
    // Each point record goes back to a zero squared delta, symbol 0 and not in use.
    for (XYPOINTREC &point : g_points)
        point = XYPOINTREC {0.0, 0, 0};
    // With the bitmaps deleted, the view created in SetUp must load the symbols itself.
    for (CBitmap &bitmap : g_bmpSymbols)
        bitmap.DeleteObject();
}

void PlotViewTest::SetUp()
{
    // A dialog window left by an earlier test would be taken up by the first paint.
    if (g_paramBox.GetSafeHwnd())
        g_paramBox.DestroyWindow();
    ResetPlotState();
    view = static_cast<CVelkonarView *>(RUNTIME_CLASS(CVelkonarView)->CreateObject());
    // A failed window creation is a fatal failure in SetUp, so the test body is skipped.
    ASSERT_TRUE(view->Create(nullptr, "", WS_POPUP, CRect(0, 0, 1000, 700), nullptr, 0));
}

void PlotViewTest::TearDown()
{
    view->DestroyWindow(); // a view deletes itself with its window
    // The first paint made the dialog; a later test of any fixture starts without it.
    if (g_paramBox.GetSafeHwnd())
        g_paramBox.DestroyWindow();
}

void PlotViewTest::ResizeClient(int width, int height)
{
    view->GetWidget()->resize(width, height);
}

void PlotViewTest::Paint()
{
    // Cleared first so that the recorder holds this one paint alone.
    rec.clear();
    CDC dc(nullptr, kScreen);
    dc.AttachRecorder(&rec);
    view->OnDraw(&dc);
}

std::unique_ptr<CDC> PlotViewTest::LaidOutSurface()
{
    auto dc = std::make_unique<CDC>(nullptr, kScreen);
    dc->AttachRecorder(&rec);
    view->OnDraw(dc.get());
    // Cleared after the paint, so the recorder keeps only what a test draws later on the returned
    // surface.
    rec.clear();
    return dc;
}

std::vector<DrawOp> PlotViewTest::Texts(LONG height, LONG escapement) const
{
    std::vector<DrawOp> texts;
    // The recorder's order is kept, so the i-th match is the i-th such text drawn.
    for (const DrawOp &op : rec.ofKind(DrawOp::Text))
        if (op.font.height == height && op.font.escapement == escapement)
            texts.push_back(op);
    return texts;
}

std::vector<DrawOp> PlotViewTest::LinesOfColor(COLORREF color) const
{
    std::vector<DrawOp> lines;
    for (const DrawOp &op : Lines())
        if (op.pen.color == color)
            lines.push_back(op);
    return lines;
}
