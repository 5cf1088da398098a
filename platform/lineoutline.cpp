#include "platform/lineoutline.h"

#include <cmath>

// The outline runs forward along the left side of the lines, round the end cap, back along
// the right side and round the start cap. At each bend:
//  - on the outer side it goes from the incoming line's offset end to its mitre point (a
//    bevel leaves that out) and on to the outgoing line's offset start;
//  - on the inner side it goes in to the bend's point and out again.
// Taken as chains of edges, this outline is the sum of one loop round each line's body, one
// round each outer wedge and one round each cap, all turning the same way: the edges they
// share cancel, and what is left is the inner side's detour through the bend's point. So its
// winding number is non-zero exactly where one of them covers.
//
// Every offset end is a corner of the outline, even where it lies on a straight edge (next to
// a cap's corner): the filler rounds corners to 1/64 pixel, and an edge drawn through other
// corners can fall on the other side of a pixel centre that lies closer to it than that.
const std::vector<QPointF> &LineOutline::build(
    const std::vector<QPointF> &points, double halfWidth, Join join)
{
    const std::size_t lines = points.size() - 1;
    m_normals.resize(lines);
    for (std::size_t i = 0; i < lines; ++i) {
        const QPointF along = points[i + 1] - points[i];
        const double length = std::sqrt(QPointF::dotProduct(along, along));
        m_normals[i] = QPointF(-along.y() / length, along.x() / length);
    }
    const auto direction
        = [this](std::size_t line) { return QPointF(m_normals[line].y(), -m_normals[line].x()); };
    // The point on the bisector of the bend at `at` where the two offset lines meet, on the
    // side `side` (+1 left, -1 right).
    const auto mitre = [&](std::size_t at, double side) {
        const QPointF sum = m_normals[at - 1] + m_normals[at];
        const double scale
            = halfWidth / (1.0 + QPointF::dotProduct(m_normals[at - 1], m_normals[at]));
        return points[at] + side * scale * sum;
    };
    // > 0: the lines turn towards their left side, which is then the inner one.
    const auto turn = [&](std::size_t at) {
        const QPointF in = direction(at - 1);
        const QPointF out = direction(at);
        return in.x() * out.y() - in.y() * out.x();
    };

    m_outline.clear();
    m_outline.reserve(4 * lines + 4);
    m_outline.push_back(points[0] + halfWidth * (m_normals[0] - direction(0)));
    m_outline.push_back(points[0] + halfWidth * m_normals[0]);
    for (std::size_t at = 1; at < lines; ++at) {
        m_outline.push_back(points[at] + halfWidth * m_normals[at - 1]);
        if (turn(at) > 0.0)
            m_outline.push_back(points[at]);
        else if (join == Join::Mitre)
            m_outline.push_back(mitre(at, 1.0));
        m_outline.push_back(points[at] + halfWidth * m_normals[at]);
    }
    const QPointF &last = points[lines];
    m_outline.push_back(last + halfWidth * m_normals[lines - 1]);
    m_outline.push_back(last + halfWidth * (m_normals[lines - 1] + direction(lines - 1)));
    m_outline.push_back(last + halfWidth * (direction(lines - 1) - m_normals[lines - 1]));
    m_outline.push_back(last - halfWidth * m_normals[lines - 1]);
    for (std::size_t at = lines - 1; at >= 1; --at) {
        m_outline.push_back(points[at] - halfWidth * m_normals[at]);
        if (turn(at) < 0.0)
            m_outline.push_back(points[at]);
        else if (join == Join::Mitre)
            m_outline.push_back(mitre(at, -1.0));
        m_outline.push_back(points[at] - halfWidth * m_normals[at - 1]);
    }
    m_outline.push_back(points[0] - halfWidth * m_normals[0]);
    m_outline.push_back(points[0] - halfWidth * (m_normals[0] + direction(0)));
    return m_outline;
}
