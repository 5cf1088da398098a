#pragma once
// A run of connected lines in one wide pen, collected by the drawing surface and drawn as one
// polyline. Drawing each line on its own with round caps is what the surface promises; one
// polyline with mitred joins covers the same pixels wherever the run bends gently, and is
// many times cheaper to stroke. At a sharp bend the run ends and a new one begins at the same
// point, so that the two round caps there stand in for a round join.

#include "platform/lineoutline.h"

#include <QPen>
#include <QPointF>
#include <vector>

class QPainter;

class LineRun
{
public:
    // How a run joins its lines, and the cosine of the sharpest bend it may take that way
    // (above 1: none); at sharper bends the run ends.
    struct Join
    {
        Qt::PenCapStyle cap; // of the run's ends
        Qt::PenJoinStyle style;
        double gentleCosine;
    };
    // The join for a pen this many pixels wide whose lines end on pixel corners.
    static Join JoinFor(double penPixels);
    static constexpr Join kNoBend {Qt::RoundCap, Qt::MiterJoin, 2.0};

    bool empty() const { return m_points.empty(); }
    // Starts a run of one line in this pen (round caps).
    void start(const QPen &pen, Join join, QPointF from, QPointF to);
    // Adds a line in the run's pen (the caller draws the run when the pen changes): true when
    // it continues the run from its last point without a sharp bend, false when the run must
    // be drawn first.
    bool extend(QPointF from, QPointF to);
    // Draws the run and empties it.
    void drawAndClear(QPainter *painter);

private:
    // Fills the run's outline: what stroking it with square caps fills, built more cheaply.
    void fillOutline(QPainter *painter);

    QPen m_pen;
    double m_gentleCosine = 2.0;
    Qt::PenCapStyle m_runCap = Qt::RoundCap;
    std::vector<QPointF> m_points; // without repeats
    LineOutline m_outline;
};
