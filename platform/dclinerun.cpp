#include "platform/dclinerun.h"

#include <QLineF>
#include <QPainter>
#include <cmath>

namespace {

bool bendsSharply(QPointF a, QPointF b, QPointF c, double gentleCosine)
{
    const QPointF in = b - a;
    const QPointF out = c - b;
    const double dot = QPointF::dotProduct(in, out);
    const double lengths = std::sqrt(QPointF::dotProduct(in, in) * QPointF::dotProduct(out, out));
    return !(dot > gentleCosine * lengths);
}

} // namespace

// A mitred join covers what the round join covers, and more: a sliver beyond the round join's
// circle (radius r, half the pen) reaching out to r / cos(bend / 2) at the mitre's point.
// Where the lines' ends lie on pixel corners, pixel centres lie at squared distances 0.5, 2.5,
// 4.5, ... from them; as long as the mitre's point stays nearer than the first of those beyond
// r, no pixel centre falls in the sliver, and the mitre fills exactly the pixels that the
// round join fills. That bounds the bend: cos(bend) = 2 cos^2(bend / 2) - 1 > 2 r^2 / d^2 - 1.
double LineRun::GentleBendCosine(double penPixels)
{
    const double r2 = penPixels * penPixels / 4.0;
    const double d2 = 0.5 + 2.0 * std::floor((r2 - 0.5) / 2.0 + 1.0); // first 0.5 + 2m > r2
    constexpr double kMargin = 1e-6;
    return 2.0 * r2 / d2 - 1.0 + kMargin;
}

void LineRun::start(const QPen &pen, double gentleCosine, QPointF from, QPointF to)
{
    m_pen = pen;
    m_gentleCosine = gentleCosine;
    m_pen.setJoinStyle(Qt::MiterJoin);
    m_points.clear();
    m_points.push_back(from);
    if (to != from)
        m_points.push_back(to);
}

bool LineRun::extend(const QPen &pen, QPointF from, QPointF to)
{
    if (m_points.empty() || from != m_points.back() || pen.color() != m_pen.color()
        || pen.widthF() != m_pen.widthF())
        return false;
    if (to == from)
        return true; // its round caps lie within the run's cap or join at this point
    const std::size_t n = m_points.size();
    if (n >= 2 && bendsSharply(m_points[n - 2], m_points[n - 1], to, m_gentleCosine))
        return false;
    m_points.push_back(to);
    return true;
}

void LineRun::drawAndClear(QPainter *painter)
{
    if (m_points.empty())
        return;
    if (painter != nullptr) {
        painter->setPen(m_pen);
        if (m_points.size() == 1)
            painter->drawLine(QLineF(m_points[0], m_points[0])); // a dot in the round caps
        else
            painter->drawPolyline(m_points.data(), int(m_points.size()));
    }
    m_points.clear();
}
