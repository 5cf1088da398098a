#pragma once
// The plot's picture as plain QPainter calls: what one paint of the view draws, recorded once
// in device pixels, with each run of connected lines in one pen joined into one polyline.
// Drawing it is the floor against which the view's own paint is measured: the same frame,
// ticks, labels, curves, symbols and table, with nothing computed, formatted or measured.

#include "platform/mapping.h"

#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

class CVelkonarView;
class QPainter;

class PlotPicture
{
public:
    // What one screen paint of the view draws on a display with these extents.
    static PlotPicture Record(CVelkonarView *view, const DeviceExtents &screen);
    void Draw(QPainter &painter) const;
    int PolylinePoints() const;

private:
    struct Item
    {
        enum Kind { Clip, NoClip, Polyline, Ellipse, Rectangle, Text } kind;
        QPen pen;
        QPolygonF points;
        QRectF box;
        QFont font;
        QString text;
        double angle = 0.0; // degrees, clockwise on the screen
    };
    std::vector<Item> m_items;
};
