// One whole paint of the plot view with four lines shown and 100 measured points, on a
// 1280 x 800 image with the extents of a 96 dpi screen, beside a baseline that draws the
// same picture straight through QPainter. The ratio of the two is the paint's overhead.

#include "plot_picture.h"
#include "support/plot_scene.h"

#include "gridkit/celldatamap.h"
#include "platform/dc.h"
#include "plot/VelkonarView.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const DeviceExtents kScreen96Dpi {{1280, 800}, {33867, 21167}};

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

// A view of the whole screen showing the scene; its first paint, which makes the
// "Parameters" dialog, and the paint that marks the points in use are behind it.
struct PlotScene
{
    PlotScene()
        : view(MakeView())
    {
        QImage image(1, 1, QImage::Format_RGB32);
        QPainter painter(&image);
        CDC dc(&painter, kScreen96Dpi);
        view->OnDraw(&dc);
        ShowFourLines();
        FillHundredPoints(cells);
        view->OnDraw(&dc); // marks the rows in use, so the table shows their sums
    }
    ~PlotScene()
    {
        DropView(view);
        g_pPointsData = nullptr;
    }
    CCellDataMap cells;
    CVelkonarView *view;
};

void BM_PlotPaint(benchmark::State &state)
{
    PlotScene scene;
    QImage image(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CDC dc(&painter, kScreen96Dpi);
        scene.view->OnDraw(&dc);
    }
}
BENCHMARK(BM_PlotPaint)->Unit(benchmark::kMillisecond);

// The same picture, recorded from the view once, drawn with nothing but QPainter calls.
void BM_PlotPaintBaseline(benchmark::State &state)
{
    PlotScene scene;
    const PlotPicture picture = PlotPicture::Record(scene.view, kScreen96Dpi);
    QImage image(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        picture.Draw(painter);
    }
    state.counters["points"] = double(picture.PolylinePoints());
}
BENCHMARK(BM_PlotPaintBaseline)->Unit(benchmark::kMillisecond);

} // namespace
