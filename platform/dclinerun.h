#pragma once
// A run of connected lines in one wide pen, collected by the drawing surface and drawn as one
// polyline. Drawing each line on its own with round caps is what the surface promises; one
// polyline with mitred joins covers the same pixels wherever the run bends gently, and is
// many times cheaper to stroke. At a sharp bend the run ends and a new one begins at the same
// point, so that the two round caps there stand in for a round join.

#include <QPen>
#include <QPointF>
#include <vector>

class QPainter;

class LineRun
{
public:
    // The cosine of the sharpest bend that a run may take in a pen this many pixels wide,
    // when the lines' ends lie on pixel corners; at sharper bends a run ends.
    static double GentleBendCosine(double penPixels);

    bool empty() const { return m_points.empty(); }
    // Starts a run of one line in this pen (round caps), bending no more sharply than the
    // cosine allows (above 1: not at all).
    void start(const QPen &pen, double gentleCosine, QPointF from, QPointF to);
    // Adds a line to the run: true when it continues the run from its last point in the same
    // pen without a sharp bend, false when the run must be drawn first.
    bool extend(const QPen &pen, QPointF from, QPointF to);
    // Draws the run and empties it.
    void drawAndClear(QPainter *painter);

private:
    QPen m_pen;
    double m_gentleCosine = 2.0;
    std::vector<QPointF> m_points; // without repeats
};
