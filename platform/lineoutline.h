#pragma once
// The outline of a wide polyline with square caps and mitred or bevelled joins, as one polygon
// to be filled with the non-zero winding rule. Its winding region is the union of the lines'
// bodies, the square caps at both ends and the joins' wedges on the outer side of each bend:
// the region the toolkit's stroker fills for the same pen. Building it directly costs a
// square root per line and no angles, where the stroker measures two angles at every join.
//
// The caller's points have no repeats and no bend of a half turn or more; a point where the
// polyline goes straight on is a corner of the outline like any other.

#include <QPointF>
#include <vector>

class LineOutline
{
public:
    enum class Join { Mitre, Bevel };

    // Builds the outline of the polyline through `points` (at least two) in a pen of
    // `halfWidth` on either side; the result stays valid until the next call.
    const std::vector<QPointF> &build(
        const std::vector<QPointF> &points, double halfWidth, Join join);

private:
    std::vector<QPointF> m_normals; // of each line, unit length, to its left
    std::vector<QPointF> m_outline;
};
