// Wide connected lines are drawn in runs: one filled outline or polyline per run instead of a
// stroke per line. The surface promises the picture of each line drawn on its own with round
// caps; these tests draw many random polylines both ways and compare the pixels, on every
// kind of surface the program draws on.

#include "platform/dc.h"
#include "platform/lineoutline.h"
#include "platform/pen.h"
#include "support/pixel_difference.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

QImage blank(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QPen roundPen(double width)
{
    return QPen(Qt::red, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---------------------------------------------------------------- the outline alone

// A polyline of whole-pixel points with lines of 1 to `longest` pixels, each bend no sharper
// than the cosine allows (below -1: any bend), and no repeated point.
std::vector<QPointF> randomPolyline(
    std::mt19937 &random, int side, int points, int longest, double sharpest)
{
    std::uniform_int_distribution<int> start(side / 4, side - side / 4);
    std::uniform_int_distribution<int> step(-longest, longest);
    std::vector<QPointF> line {QPointF(start(random), start(random))};
    while (int(line.size()) < points) {
        const QPointF next = line.back() + QPointF(step(random), step(random));
        if (next == line.back() || next.x() < 5 || next.y() < 5 || next.x() > side - 5
            || next.y() > side - 5)
            continue;
        if (line.size() >= 2) {
            const QPointF in = line.back() - line[line.size() - 2];
            const QPointF out = next - line.back();
            const double cosine = QPointF::dotProduct(in, out)
                / std::sqrt(QPointF::dotProduct(in, in) * QPointF::dotProduct(out, out));
            if (cosine < sharpest)
                continue;
        }
        line.push_back(next);
    }
    return line;
}

TEST(LineOutline, FillsWhatTheStrokerFillsWithSquareCaps)
{
    constexpr int kSide = 160;
    std::mt19937 random(20261214);
    struct Case
    {
        LineOutline::Join join;
        Qt::PenJoinStyle style;
        double sharpest; // the cosine of the sharpest bend
    };
    const Case cases[] = {{LineOutline::Join::Mitre, Qt::MiterJoin, -0.2},
        {LineOutline::Join::Bevel, Qt::BevelJoin, -0.99}};
    LineOutline outline;
    for (const Case &c : cases) {
        for (const int width : {2, 3, 4, 6}) {
            for (int trial = 0; trial < 60; ++trial) {
                const std::vector<QPointF> line
                    = randomPolyline(random, kSide, 2 + trial % 12, trial % 2 ? 3 : 25, c.sharpest);
                QImage stroked = blank(kSide);
                {
                    QPainter painter(&stroked);
                    painter.setPen(QPen(Qt::red, width, Qt::SolidLine, Qt::SquareCap, c.style));
                    painter.drawPolyline(line.data(), int(line.size()));
                }
                QImage filled = blank(kSide);
                {
                    QPainter painter(&filled);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(Qt::red);
                    const std::vector<QPointF> &polygon = outline.build(line, width / 2.0, c.join);
                    painter.drawPolygon(polygon.data(), int(polygon.size()), Qt::WindingFill);
                }
                ASSERT_EQ(CountDifferingPixels(stroked, filled), 0)
                    << "pen " << width << ", join " << int(c.style) << ", trial " << trial;
            }
        }
    }
}

// ---------------------------------------------------------------- the surface's promise

// A polyline for LineTo in logical units (MM_TEXT: the painter's units), mostly inside a
// square of `side` units, with lines that go straight on through a point, lines of zero
// length and lines out to points far off the device.
std::vector<POINT> randomLines(std::mt19937 &random, int side)
{
    std::uniform_int_distribution<int> inside(0, side);
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> count(2, 16);
    std::uniform_int_distribution<int> farOff(-2000000000, 2000000000);
    const int longest = kind(random) < 50 ? 4 : side / 2;
    std::uniform_int_distribution<int> step(-longest, longest);
    std::vector<POINT> line {POINT {inside(random), inside(random)}};
    const int points = count(random);
    while (int(line.size()) < points) {
        const POINT last = line.back();
        const bool lastIsNear = last.x >= 0 && last.x <= side && last.y >= 0 && last.y <= side;
        const int k = kind(random);
        if (k < 8) {
            line.push_back(last); // zero length
        } else if (k < 20 && line.size() >= 2 && lastIsNear) {
            const POINT before = line[line.size() - 2];
            const POINT next {2 * last.x - before.x, 2 * last.y - before.y}; // straight on
            if (next.x >= 0 && next.x <= side && next.y >= 0 && next.y <= side)
                line.push_back(next);
        } else if (k < 25 && lastIsNear) {
            line.push_back(POINT {farOff(random), farOff(random)});
        } else if (!lastIsNear) {
            line.push_back(POINT {inside(random), inside(random)});
        } else {
            const POINT next {last.x + step(random), last.y + step(random)};
            if (next.x >= 0 && next.x <= side && next.y >= 0 && next.y <= side)
                line.push_back(next);
        }
    }
    return line;
}

// The lines drawn through the surface in a solid pen `width` units wide.
void drawThroughSurface(QPainter &painter, const QImage &image, const std::vector<POINT> &line,
    int width, bool printing = false)
{
    CDC dc(&painter, CDC::PaintDeviceExtents(&image), printing);
    CPen pen;
    pen.CreatePen(PS_SOLID, width, RGB(255, 0, 0));
    CPen *old = dc.SelectObject(&pen);
    dc.MoveTo(line[0].x, line[0].y);
    for (std::size_t i = 1; i < line.size(); ++i)
        dc.LineTo(line[i].x, line[i].y);
    dc.SelectObject(old);
}

// The segment a-b cut to the box, in long double; false when nothing is left.
bool cutToBox(QPointF &a, QPointF &b, const QRectF &box)
{
    const long double ax = a.x(), ay = a.y();
    const long double dx = (long double)b.x() - ax, dy = (long double)b.y() - ay;
    long double t0 = 0.0L, t1 = 1.0L;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {ax - box.left(), box.right() - ax, ay - box.top(), box.bottom() - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0L) {
            if (q[i] < 0.0L)
                return false;
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0.0L)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    a = QPointF(double(ax + t0 * dx), double(ay + t0 * dy));
    b = QPointF(double(ax + t1 * dx), double(ay + t1 * dy));
    return true;
}

// Each line on its own with round caps. A line that reaches further off the device than
// its pen's half width and two units is cut there first, as any line must be on a raster
// device (see FarOffLinesStayWithinAFilterStepOfTheIdealLine).
void drawOneByOne(
    QPainter &painter, const QRectF &device, const std::vector<POINT> &line, int width)
{
    painter.setPen(roundPen(width));
    const double reach = width / 2.0 + 2.0;
    const QRectF box = device.adjusted(-reach, -reach, reach, reach);
    for (std::size_t i = 1; i < line.size(); ++i) {
        QPointF a(line[i - 1].x, line[i - 1].y);
        QPointF b(line[i].x, line[i].y);
        if (!box.contains(a) || !box.contains(b)) {
            if (!cutToBox(a, b, box))
                continue;
        }
        painter.drawLine(QLineF(a, b));
    }
}

struct ScaleCase
{
    double scale; // of the painter: device pixels per logical unit
    int widest; // pens from 2 units to this
};

// The surface against the lines one by one, on images whose painter scales by 1, by 2 (a
// desktop scaled to 200 %) and by 0.37, in every pen width the program draws with and
// beyond: screen pens of 2 pixels, printer pens of 12 to 24 pixels.
TEST(LineRuns, FillWhatTheLinesFillOneByOneWithRoundCaps)
{
    constexpr int kSide = 96; // device pixels
    std::mt19937 random(1214);
    const ScaleCase cases[] = {{1.0, 48}, {2.0, 12}, {0.37, 24}};
    int polylines = 0;
    for (const ScaleCase &c : cases) {
        const int side = int(kSide / c.scale);
        const QRectF device(0.0, 0.0, kSide / c.scale, kSide / c.scale);
        for (int width = 2; width <= c.widest; ++width) {
            for (int trial = 0; trial < 80; ++trial, ++polylines) {
                const std::vector<POINT> line = randomLines(random, side);
                QImage oneByOne = blank(kSide);
                {
                    QPainter painter(&oneByOne);
                    painter.scale(c.scale, c.scale);
                    drawOneByOne(painter, device, line, width);
                }
                QImage surface = blank(kSide);
                {
                    QPainter painter(&surface);
                    painter.scale(c.scale, c.scale);
                    drawThroughSurface(painter, surface, line, width);
                }
                ASSERT_EQ(CountDifferingPixels(oneByOne, surface), 0)
                    << "scale " << c.scale << ", pen " << width << ", trial " << trial;
            }
        }
    }
    EXPECT_GE(polylines, 6000);
}

// The distance from p to the segment a-b, in long double.
long double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const long double dx = (long double)b.x() - a.x(), dy = (long double)b.y() - a.y();
    long double t = (((long double)p.x() - a.x()) * dx + ((long double)p.y() - a.y()) * dy)
        / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0L, 1.0L);
    const long double ex = a.x() + t * dx - p.x(), ey = a.y() + t * dy - p.y();
    return std::sqrt(ex * ex + ey * ey);
}

// A line between points far off the device (anywhere in the int range) crosses it where the
// ideal line does: every pixel whose centre lies more than the filler's 1/64 pixel inside
// the pen is filled, and every one more than that outside it is not. Drawn uncut, a line
// whose ends lie some thousands of pixels away misses by a tenth of a pixel and more.
TEST(LineRuns, FarOffLinesStayWithinAFilterStepOfTheIdealLine)
{
    constexpr int kSide = 96;
    std::mt19937 random(64);
    std::uniform_int_distribution<int> farOff(-2000000000, 2000000000);
    std::uniform_int_distribution<int> near(-20000, 20000);
    std::uniform_int_distribution<int> inside(0, kSide);
    for (const int width : {2, 3, 12, 24}) {
        for (int trial = 0; trial < 60; ++trial) {
            // Through a point of the device, out to two points far off or some way off.
            const QPointF through(inside(random), inside(random));
            std::uniform_int_distribution<int> &off = trial % 2 ? farOff : near;
            const POINT a {off(random), off(random)};
            const long double ux = a.x - through.x(), uy = a.y - through.y();
            const long double back = trial % 3 == 0 ? 1.0L : 0.37L;
            const POINT b {int(std::llround(through.x() - back * ux)),
                int(std::llround(through.y() - back * uy))};
            QImage image = blank(kSide);
            {
                QPainter painter(&image);
                drawThroughSurface(painter, image, {a, b}, width);
            }
            int wrong = 0;
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    const long double d = distanceToSegment(
                        QPointF(x + 0.5, y + 0.5), QPointF(a.x, a.y), QPointF(b.x, b.y));
                    const bool filled = image.pixel(x, y) != QColor(Qt::white).rgb();
                    wrong += (filled && d > width / 2.0L + 1.0L / 64)
                        || (!filled && d < width / 2.0L - 1.0L / 64);
                }
            }
            ASSERT_EQ(wrong, 0) << "pen " << width << ", trial " << trial << ", from (" << a.x
                                << ", " << a.y << ") to (" << b.x << ", " << b.y << ")";
        }
    }
}

// ---------------------------------------------------------------- printing and preview

// A printer's page is recorded at its own scale and replayed scaled, for the preview: the
// recording must hold each line on its own, since the replay's pixels are not those of the
// recording. Recorded through the surface, the page replays as the lines one by one do.
TEST(LineRuns, ARecordedPageReplaysAsTheLinesOneByOne)
{
    constexpr int kPage = 400; // units of the recording
    std::mt19937 random(1117);
    for (const double zoom : {1.0, 0.5, 0.37, 1.7}) {
        const int side = int(std::ceil(kPage * zoom));
        for (const int width : {2, 3, 12, 24}) {
            for (int trial = 0; trial < 12; ++trial) {
                const std::vector<POINT> line = randomLines(random, kPage);
                QPicture oneByOne;
                {
                    QPainter painter(&oneByOne);
                    drawOneByOne(painter, QRectF(0, 0, kPage, kPage), line, width);
                }
                QPicture recorded;
                recorded.setBoundingRect(QRect(0, 0, kPage, kPage)); // the page
                {
                    const QImage page = blank(kPage); // the recorded page's extents
                    QPainter painter(&recorded);
                    drawThroughSurface(painter, page, line, width, true);
                }
                QImage expected = blank(side);
                QImage replayed = blank(side);
                for (auto [picture, image] :
                    {std::pair {&oneByOne, &expected}, std::pair {&recorded, &replayed}}) {
                    QPainter painter(image);
                    painter.scale(zoom, zoom);
                    painter.drawPicture(0, 0, *picture);
                }
                ASSERT_EQ(CountDifferingPixels(expected, replayed), 0)
                    << "zoom " << zoom << ", pen " << width << ", trial " << trial;
            }
        }
    }
}

// The print preview shows the page that the surface draws as it shows the lines one by one.
TEST(LineRuns, ThePrintPreviewShowsTheLinesAsOneByOne)
{
    std::mt19937 random(1118);
    std::vector<std::vector<POINT>> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back(randomLines(random, 2000));
    const auto preview = [&](bool throughSurface) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(600);
        QPrintPreviewWidget widget(&printer);
        QObject::connect(&widget, &QPrintPreviewWidget::paintRequested, [&](QPrinter *device) {
            QPainter painter(device);
            const QImage page = blank(2000);
            for (const std::vector<POINT> &line : lines) {
                if (throughSurface)
                    drawThroughSurface(painter, page, line, 12, true);
                else
                    drawOneByOne(
                        painter, QRectF(0, 0, device->width(), device->height()), line, 12);
            }
        });
        widget.resize(700, 900);
        widget.show();
        widget.updatePreview();
        return widget.grab().toImage();
    };
    const QImage oneByOne = preview(false);
    const QImage surface = preview(true);
    ASSERT_FALSE(oneByOne.isNull());
    EXPECT_NE(CountDifferingPixels(oneByOne, blank(1).scaled(oneByOne.size())), 0);
    EXPECT_EQ(CountDifferingPixels(oneByOne, surface), 0);
}

} // namespace
