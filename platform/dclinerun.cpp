#include "platform/dclinerun.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The filler rounds every corner to 1/64 pixel, which moves an edge by less than this.
constexpr double kRasterSlack = 1.0 / 32.0;
// The toolkit flattens a round cap into a polygon whose edges lie at most this many pixels
// inside its circle: its curves are split until their control points lie within a fraction of
// a pixel of their chords, and an arc lies nearer its chord than its control points do. (The
// random tests of lineoutline_test.cpp draw every pen from 2 to 48 pixels against it.)
constexpr double kCapFlattening = 0.25;
// The polygon's corners, on the cubic arcs that stand in for the circle, lie at most this
// part of the radius outside it.
constexpr double kCapBulge = 1e-3;

// Seen from a pixel corner, pixel centres lie at distances sqrt(0.5 + 2m), m = 0, 1, 2, ...
// (not every m occurs: these are all that may). The first of them at or beyond d:
double pixelCentreFrom(double d)
{
    const double m = std::max(0.0, std::ceil((d * d - 0.5) / 2.0));
    return std::sqrt(0.5 + 2.0 * m);
}
// The last of them before d, or -1 when there is none.
double pixelCentreBefore(double d)
{
    const double m = std::ceil((d * d - 0.5) / 2.0) - 1.0;
    return m < 0.0 ? -1.0 : std::sqrt(0.5 + 2.0 * m);
}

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

// Puts the painter's pen and brush back as they were when it goes.
class PenAndBrushKept
{
public:
    explicit PenAndBrushKept(QPainter *painter)
        : m_painter(painter)
        , m_pen(painter->pen())
        , m_brush(painter->brush())
    { }
    ~PenAndBrushKept()
    {
        m_painter->setPen(m_pen);
        m_painter->setBrush(m_brush);
    }
    PenAndBrushKept(const PenAndBrushKept &) = delete;
    PenAndBrushKept &operator=(const PenAndBrushKept &) = delete;

private:
    QPainter *m_painter;
    QPen m_pen;
    QBrush m_brush;
};

} // namespace

// Why a run fills what its lines fill one by one, where the lines end on pixel corners and
// the filler takes a pixel by its centre:
//  - A line's body (the band of half the pen, r, on either side) is filled from the same
//    corners in both: the outline's offset ends are computed as the stroker computes them.
//    The filler counts, at each pixel centre, the edges on its left; this sum does not depend
//    on which other edges are filled with them, so where the bodies and joins of a run cover
//    what the lines cover, pixel for pixel, the run fills the same pixels.
//  - The lines one by one also fill a round cap at each end: a disc of radius r round the
//    corner, flattened. Its polygon fills every pixel centre nearer than r - kCapFlattening
//    and none beyond r (1 + kCapBulge). A pen draws in runs only when no pixel centre lies
//    within that band (widened by kRasterSlack on either side); round every point where lines
//    meet, the pixels beyond the bodies are then those nearer than the band.
//  - A run joins its lines instead. Its join differs from the disc only in the wedge outside
//    the bend b: a bevel leaves out the disc's segment beyond its chord, at distances from
//    r cos(b / 2) to r; a mitre adds the sliver beyond the disc, out to r / cos(b / 2). With no
//    pixel centre between the last one before the band and r cos(b / 2), or between
//    r / cos(b / 2) and the first one beyond the band, the join fills the pixels the discs
//    fill. That bounds the bend, through cos(b) = 2 cos^2(b / 2) - 1. The join that allows
//    the sharper bend is taken, the bevel when both allow the same (it is cheaper to fill).
//  - At the run's ends a square cap adds the corners of the square round the end, out to
//    r sqrt(2); with no pixel centre out there it fills what the round cap fills. Else the
//    run keeps the round caps, which the stroker makes for a run's end as for a line's.
std::optional<LineRun::Join> LineRun::JoinFor(double penPixels)
{
    const double r = penPixels / 2.0;
    const double inner = r - kCapFlattening - kRasterSlack;
    const double outer = r * (1.0 + kCapBulge) + kRasterSlack;
    const double beyond = pixelCentreFrom(inner);
    if (inner <= 0.0 || beyond <= outer)
        return std::nullopt;
    const double before = pixelCentreBefore(inner);
    const Qt::PenCapStyle cap
        = r * std::sqrt(2.0) + kRasterSlack < beyond ? Qt::SquareCap : Qt::RoundCap;
    const double mitreHalf = r / (beyond - kRasterSlack);
    const Join mitre {cap, Qt::MiterJoin, 2.0 * mitreHalf * mitreHalf - 1.0};
    if (before < 0.0)
        return mitre;
    const double bevelHalf = (before + kRasterSlack) / r;
    const Join bevel {cap, Qt::BevelJoin, 2.0 * bevelHalf * bevelHalf - 1.0};
    return bevel.gentleCosine <= mitre.gentleCosine ? bevel : mitre;
}

void LineRun::start(const QPen &pen, Join join, QPointF from, QPointF to)
{
    m_pen = pen;
    m_pen.setJoinStyle(join.style);
    m_pen.setCapStyle(join.cap);
    m_gentleCosine = join.gentleCosine;
    m_points.clear();
    m_points.push_back(from);
    m_points.push_back(to);
}

// A point where the run only goes straight on stays a corner of the run, as it is the end of
// two lines: an edge drawn through it would rasterise apart from the two edges of its lines.
// A line of zero length at the run's last point adds nothing: on its own it fills a flattened
// disc there, no more than the pixels nearer than the band of JoinFor, and the run's cap or
// join there fills all of those.
bool LineRun::extend(QPointF from, QPointF to)
{
    if (m_points.empty() || from != m_points.back())
        return false;
    if (to == from)
        return true;
    const std::size_t n = m_points.size();
    if (bendsSharply(m_points[n - 2], m_points[n - 1], to, m_gentleCosine))
        return false;
    m_points.push_back(to);
    return true;
}

void LineRun::drawAndClear(QPainter *painter)
{
    if (m_points.empty())
        return;
    if (painter != nullptr) {
        if (m_pen.capStyle() == Qt::SquareCap) {
            fillOutline(painter);
        } else {
            painter->setPen(m_pen);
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
    const PenAndBrushKept kept(painter);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_pen.color());
    painter->drawPolygon(outline.data(), int(outline.size()), Qt::WindingFill);
}
