// One whole paint of the plot view with four lines shown and 100 measured points, on a
// 1280 x 800 image with the extents of a 96 dpi screen, beside a baseline that draws as many
// polyline points straight through QPainter with the same pens and clip.

#include "gridkit/celldatamap.h"
#include "params/ParamBox.h"
#include "params/PointRecord.h"
#include "params/SharedState.h"
#include "platform/dc.h"
#include "platform/drawrecorder.h"
#include "plot/VelkonarView.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const DeviceExtents kScreen96Dpi {{1280, 800}, {33867, 21167}};

void ShowFourLines()
{
    CParamBox &s = g_paramBox;
    s.m_N = 1.0;
    s.m_k = 0.05;
    s.m_Ca0 = 1.0;
    s.m_bFreezeTimeScale = 0;
    s.m_bCompensateK = 0;
    for (int j = 0; j < 3; ++j) {
        s.m_prevShown[j] = 1;
        s.m_prevN[j] = 1.0 + 0.5 * j;
        s.m_prevK[j] = 0.06 + 0.01 * j;
        s.m_prevCa0[j] = 1.0;
    }
}

// 100 points near the current line, each with its own symbol, in a cell store of their own.
void FillHundredPoints(CCellDataMap &cells)
{
    for (int row = 1; row <= kPointRecordCount; ++row) {
        const double t = 0.9 * row;
        cells.SetCellDouble(row, 0, 1.0 - std::exp(-0.05 * t) + 0.01 * ((row % 5) - 2), 0);
        cells.SetCellDouble(row, 1, t, 0);
        g_points[row - 1].nSymbol = row % kSymbolCount;
    }
    g_pPointsData = &cells;
}

CVelkonarView *MakeView()
{
    auto *view = static_cast<CVelkonarView *>(RUNTIME_CLASS(CVelkonarView)->CreateObject());
    view->Create(nullptr, "", WS_POPUP, CRect(0, 0, 1280, 800), nullptr, 0);
    return view;
}

void DropView(CVelkonarView *view)
{
    view->DestroyWindow(); // a view deletes itself with its window
}

void BM_PlotPaint(benchmark::State &state)
{
    ShowFourLines();
    CCellDataMap cells;
    FillHundredPoints(cells);
    CVelkonarView *view = MakeView();
    QImage image(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CDC dc(&painter, kScreen96Dpi);
        view->OnDraw(&dc);
    }
    DropView(view);
    g_pPointsData = nullptr;
}
BENCHMARK(BM_PlotPaint)->Unit(benchmark::kMillisecond);

// The curves' points of one paint, in device pixels, one polyline per curve.
std::vector<QPolygon> CurvesOfOnePaint(QRect &frame)
{
    ShowFourLines();
    CVelkonarView *view = MakeView();
    DrawRecorder rec;
    {
        CDC dc(nullptr, kScreen96Dpi); // gone before the view and its fonts
        dc.AttachRecorder(&rec);
        view->OnDraw(&dc);
    }
    DropView(view);

    Mapping mapping;
    mapping.setMode(MM_HIMETRIC, kScreen96Dpi);
    const POINT topLeft = mapping.toDevice(POINT {g_rcPlot.left, g_rcPlot.top});
    const POINT bottomRight = mapping.toDevice(POINT {g_rcPlot.right, g_rcPlot.bottom});
    frame = QRect(QPoint(topLeft.x, topLeft.y), QPoint(bottomRight.x, bottomRight.y));

    std::vector<QPolygon> curves;
    bool inCurve = false;
    for (const DrawOp &op : rec.ops()) {
        if (op.kind == DrawOp::IntersectClip) {
            curves.emplace_back();
            inCurve = true;
        } else if (op.kind == DrawOp::ClearClip) {
            inCurve = false;
        } else if (op.kind == DrawOp::Line && inCurve) {
            const POINT p = mapping.toDevice(op.to);
            curves.back() << QPoint(p.x, p.y);
        }
    }
    return curves;
}

void BM_BaselinePolylines(benchmark::State &state)
{
    QRect frame;
    const std::vector<QPolygon> curves = CurvesOfOnePaint(frame);
    const QColor colors[4] = {Qt::blue, Qt::green, Qt::black, Qt::red};
    long points = 0;
    for (const QPolygon &curve : curves)
        points += curve.size();
    QImage image(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRect(frame);
        for (size_t i = 0; i < curves.size(); ++i) {
            painter.setPen(QPen(colors[i % 4], 2));
            painter.drawPolyline(curves[i]);
        }
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_BaselinePolylines)->Unit(benchmark::kMillisecond);

} // namespace
