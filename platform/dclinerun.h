#pragma once
// A run of connected lines in one wide pen, collected by the drawing surface and drawn as one
// polyline; private to the surface (dc.cpp). Drawing each line on its own with round caps is
// what the surface promises; the run fills exactly the same pixels wherever JoinFor allows it,
// and is many times cheaper to fill than a stroke per line.

#include "platform/lineoutline.h"

#include <QPen>
#include <QPointF>
#include <optional>
#include <vector>

class QPainter;

class LineRun
{
public:
    // How a run joins its lines, and the cosine of the sharpest bend it may take that way;
    // at sharper bends the run ends.
    struct Join
    {
        Qt::PenCapStyle cap; // of the run's ends
        Qt::PenJoinStyle style;
        double gentleCosine;
    };
    // The join for a pen this many device pixels wide whose lines end on pixel corners of an
    // aliased raster device, or none when the pen draws every line on its own.
    static std::optional<Join> JoinFor(double penPixels);

    // Starts a run of one line (not of zero length) in this pen, whose width is in the
    // painter's units.
    void start(const QPen &pen, Join join, QPointF from, QPointF to);
    // Adds a line in the run's pen (the caller draws the run when the pen changes): true when
    // it continues the run from its last point without a sharp bend, false when the run must
    // be drawn first. A line of zero length continues a run only at its last point.
    bool extend(QPointF from, QPointF to);
    // Draws the run, if any, and empties it.
    void drawAndClear(QPainter *painter);

private:
    // Fills the run's outline: what stroking it with square caps fills, built more cheaply.
    void fillOutline(QPainter *painter);

    QPen m_pen;
    double m_gentleCosine = 2.0;
    Qt::PenCapStyle m_runCap = Qt::RoundCap;
    std::vector<QPointF> m_points;
    LineOutline m_outline;
};
