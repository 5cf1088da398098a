// Wide connected lines are drawn in runs: one filled outline or polyline per run instead of a
// stroke per line. These tests draw many random polylines both ways and compare the pixels.

#include "platform/dc.h"
#include "platform/lineoutline.h"
#include "platform/pen.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr int kSide = 160;

QImage blank()
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

// A polyline of whole-pixel points with lines of 1 to `longest` pixels, each bend no sharper
// than the cosine allows (below -1: any bend), and no line that only goes straight on.
std::vector<QPointF> randomPolyline(std::mt19937 &random, int points, int longest, double sharpest)
{
    std::uniform_int_distribution<int> start(40, kSide - 40);
    std::uniform_int_distribution<int> step(-longest, longest);
    std::vector<QPointF> line {QPointF(start(random), start(random))};
    while (int(line.size()) < points) {
        const QPointF next = line.back() + QPointF(step(random), step(random));
        if (next == line.back() || next.x() < 5 || next.y() < 5 || next.x() > kSide - 5
            || next.y() > kSide - 5)
            continue;
        if (line.size() >= 2) {
            const QPointF in = line.back() - line[line.size() - 2];
            const QPointF out = next - line.back();
            const double cross = in.x() * out.y() - in.y() * out.x();
            const double dot = QPointF::dotProduct(in, out);
            const double cosine
                = dot / std::sqrt(QPointF::dotProduct(in, in) * QPointF::dotProduct(out, out));
            if ((cross == 0.0 && dot > 0.0) || cosine < sharpest)
                continue;
        }
        line.push_back(next);
    }
    return line;
}

TEST(LineOutline, FillsWhatTheStrokerFillsWithSquareCaps)
{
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
                    = randomPolyline(random, 2 + trial % 12, trial % 2 ? 3 : 25, c.sharpest);
                QImage stroked = blank();
                {
                    QPainter painter(&stroked);
                    painter.setPen(QPen(Qt::red, width, Qt::SolidLine, Qt::SquareCap, c.style));
                    painter.drawPolyline(line.data(), int(line.size()));
                }
                QImage filled = blank();
                {
                    QPainter painter(&filled);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(Qt::red);
                    const std::vector<QPointF> &polygon = outline.build(line, width / 2.0, c.join);
                    painter.drawPolygon(polygon.data(), int(polygon.size()), Qt::WindingFill);
                }
                ASSERT_EQ(differingPixels(stroked, filled), 0)
                    << "pen " << width << ", join " << int(c.style) << ", trial " << trial;
            }
        }
    }
}

// What the surface promises for connected lines: each drawn on its own with round caps.
TEST(LineRuns, FillWhatTheLinesFillOneByOneWithRoundCaps)
{
    std::mt19937 random(1214);
    for (const int width : {2, 3}) {
        for (int trial = 0; trial < 150; ++trial) {
            // Any bend, straight stretches included, to see the runs split and merge.
            std::vector<QPointF> line
                = randomPolyline(random, 2 + trial % 20, trial % 3 ? 4 : 30, -2.0);
            const QPointF middle = (line[0] + line[1]) / 2.0;
            if (middle.x() == std::floor(middle.x()) && middle.y() == std::floor(middle.y()))
                line.insert(line.begin() + 1, middle); // goes straight on through it
            QImage oneByOne = blank();
            {
                QPainter painter(&oneByOne);
                painter.setPen(QPen(Qt::red, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                for (std::size_t i = 1; i < line.size(); ++i)
                    painter.drawLine(line[i - 1], line[i]);
            }
            QImage inRuns = blank();
            {
                QPainter painter(&inRuns);
                CDC dc(&painter, CDC::PaintDeviceExtents(&inRuns));
                CPen pen;
                pen.CreatePen(PS_SOLID, width, RGB(255, 0, 0));
                CPen *old = dc.SelectObject(&pen);
                dc.MoveTo(int(line[0].x()), int(line[0].y()));
                for (std::size_t i = 1; i < line.size(); ++i)
                    dc.LineTo(int(line[i].x()), int(line[i].y()));
                dc.SelectObject(old);
            }
            ASSERT_EQ(differingPixels(oneByOne, inRuns), 0)
                << "pen " << width << ", trial " << trial;
        }
    }
}

} // namespace
