// The drawing surface's share of a paint: a clipped curve of 1000 segments, 100 symbols
// and 30 texts, on an image and on a recording surface without a painter.

#include "platform/dc.h"
#include "platform/drawrecorder.h"
#include "platform/font.h"
#include "platform/pen.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// Selects one pen and one font, draws a clipped curve, then unclipped symbols and texts, and
// finally selects the old pen and font back, so only the map mode and background mode stay changed
// after a pass.
void paintScene(CDC &dc)
{
    dc.SetMapMode(MM_HIMETRIC);
    CPen pen;
    pen.CreatePen(PS_SOLID, 53, RGB(255, 0, 0));
    CPen *old = dc.SelectObject(&pen);
    LOGFONT lf {};
    std::strcpy(lf.lfFaceName, "Times New Roman");
    lf.lfHeight = -540;
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont *oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);

    // In MM_HIMETRIC y grows upward, so all y values are negative. The curve climbs from -25000 to
    // -50 at i = 999 (998001/40 = 24950), which means its segments past about i = 959 rise above
    // the clip's top at -2000 and are cut.
    dc.IntersectClipRect(2000, -2000, 40000, -25000);
    dc.MoveTo(2000, -25000);
    for (int i = 0; i < 1000; ++i)
        dc.LineTo(2000 + i * 38, -25000 + (i * i) / 40);
    // Clears the clip, so the symbols and texts are drawn whole.
    dc.SelectClipRgn(nullptr);
    for (int i = 0; i < 100; ++i) {
        const int x = 2000 + i * 380;
        const int y = -25000 + i * 200;
        // Each symbol is a circle 286 units across; its top is y + 143 because y grows upward
        // here.
        dc.Ellipse(x - 143, y + 143, x + 143, y - 143);
    }
    for (int i = 0; i < 30; ++i)
        dc.TextOut(2000 + i * 1200, -26000, "0.50");
    dc.SelectObject(oldFont);
    dc.SelectObject(old);
}

// The image is made once, but each iteration fills it white and builds a new painter and surface,
// so their setup counts in the time.
void BM_SurfaceOnImage(benchmark::State &state)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CDC dc(&painter, CDC::PaintDeviceExtents(&image));
        paintScene(dc);
    }
}
BENCHMARK(BM_SurfaceOnImage)->Unit(benchmark::kMillisecond);

void BM_SurfaceRecordingOnly(benchmark::State &state)
{
    for (auto _ : state) {
        // With no painter the surface only records what is drawn, so this pass times the surface's
        // own work without rasterising anything.
        CDC dc(nullptr, DeviceExtents {CSize(1920, 1080), CSize(50800, 28575)});
        DrawRecorder rec;
        dc.AttachRecorder(&rec);
        paintScene(dc);
        // Reading the count of recorded ops keeps the recording from being optimised away.
        benchmark::DoNotOptimize(rec.ops().size());
    }
}
BENCHMARK(BM_SurfaceRecordingOnly)->Unit(benchmark::kMillisecond);

} // namespace
