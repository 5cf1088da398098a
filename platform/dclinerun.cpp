#include "platform/dclinerun.h"

#include <QLineF>
#include <QPainter>
#include <cmath>

namespace {

// Whether the bend at b from a to c is sharper than the cosine allows, without a square
// root: cos(bend) = dot / (|in| |out|).
bool bendsSharply(QPointF a, QPointF b, QPointF c, double gentleCosine)
{
    const double inX = b.x() - a.x();
    const double inY = b.y() - a.y();
    const double outX = c.x() - b.x();
    const double outY = c.y() - b.y();
    const double dot = inX * outX + inY * outY;
    const double lengths2 = (inX * inX + inY * inY) * (outX * outX + outY * outY);
    if (gentleCosine < 0.0)
        return dot < 0.0 && dot * dot >= gentleCosine * gentleCosine * lengths2;
    return dot <= 0.0 || dot * dot <= gentleCosine * gentleCosine * lengths2;
}

// Whether c lies straight on from a through b. The points are whole device pixels, so the
// products are exact.
bool goesStraightOn(QPointF a, QPointF b, QPointF c)
{
    const double inX = b.x() - a.x();
    const double inY = b.y() - a.y();
    const double outX = c.x() - b.x();
    const double outY = c.y() - b.y();
    return inX * outY == inY * outX && inX * outX + inY * outY > 0.0;
}

} // namespace

// Where the lines' ends lie on pixel corners, pixel centres lie at squared distances 0.5, 2.5,
// 4.5, ... from them. A join differs from the round join (the disc of radius r, half the pen,
// that the two lines' round caps make) only in the wedge outside the bend:
//  - a bevel leaves out the disc's segment beyond its chord, at distances from r cos(b / 2)
//    to r (b the bend);
//  - a mitre adds the sliver beyond the disc, out to r / cos(b / 2) at its point.
// While no pixel centre lies at those distances the join fills exactly the pixels that the
// round join fills. That bounds the bend, through cos(b) = 2 cos^2(b / 2) - 1: for a bevel
// cos(b) > 2 d^2 / r^2 - 1 with d the last distance below r, for a mitre
// cos(b) > 2 r^2 / d^2 - 1 with d the first beyond r. The join that allows the sharper bend
// is taken, the bevel when both allow the same (it is the cheaper one to stroke).
LineRun::Join LineRun::JoinFor(double penPixels)
{
    constexpr double kMargin = 1e-6;
    const double r2 = penPixels * penPixels / 4.0;
    const double beyond = 0.5 + 2.0 * std::floor((r2 - 0.5) / 2.0 + 1.0); // first 0.5 + 2m > r2
    const double below = beyond - 2.0; // the last at or below r2
    // A square cap adds the corners of the square around the end beyond the disc, out to
    // r * sqrt(2); with no pixel centre out there it fills what the round cap fills.
    const Qt::PenCapStyle cap = beyond > 2.0 * r2 ? Qt::SquareCap : Qt::RoundCap;
    const Join mitre {cap, Qt::MiterJoin, 2.0 * r2 / beyond - 1.0 + kMargin};
    if (below < 0.5 || below >= r2)
        return mitre;
    const Join bevel {cap, Qt::BevelJoin, 2.0 * below / r2 - 1.0 + kMargin};
    return bevel.gentleCosine <= mitre.gentleCosine ? bevel : mitre;
}

void LineRun::start(const QPen &pen, Join join, QPointF from, QPointF to)
{
    m_pen = pen;
    m_gentleCosine = join.gentleCosine;
    m_pen.setJoinStyle(join.style);
    m_points.clear();
    m_points.push_back(from);
    if (to != from)
        m_points.push_back(to);
    m_runCap = join.cap;
}

bool LineRun::extend(QPointF from, QPointF to)
{
    if (m_points.empty() || from != m_points.back())
        return false;
    if (to == from)
        return true; // its round caps lie within the run's cap or join at this point
    const std::size_t n = m_points.size();
    if (n >= 2 && goesStraightOn(m_points[n - 2], m_points[n - 1], to)) {
        // The stroke of the longer line is the stroke of the two: the point between them
        // would only cost the stroker a join.
        m_points.back() = to;
        return true;
    }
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
        if (m_points.size() == 1) {
            painter->setPen(m_pen);
            painter->drawLine(QLineF(m_points[0], m_points[0])); // a dot in the round caps
        } else if (m_runCap == Qt::SquareCap && m_pen.joinStyle() != Qt::RoundJoin) {
            fillOutline(painter);
        } else {
            QPen pen = m_pen;
            pen.setCapStyle(m_runCap);
            painter->setPen(pen);
            painter->drawPolyline(m_points.data(), int(m_points.size()));
        }
    }
    m_points.clear();
}

void LineRun::fillOutline(QPainter *painter)
{
    const LineOutline::Join join
        = m_pen.joinStyle() == Qt::BevelJoin ? LineOutline::Join::Bevel : LineOutline::Join::Mitre;
    const std::vector<QPointF> &outline = m_outline.build(m_points, m_pen.widthF() / 2.0, join);
    const QBrush brush = painter->brush();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_pen.color());
    painter->drawPolygon(outline.data(), int(outline.size()), Qt::WindingFill);
    painter->setBrush(brush);
}
