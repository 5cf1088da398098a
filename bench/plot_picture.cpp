/*
 * Turns one paint of the plot view into a list of plain QPainter items and draws them again.
 * Record runs the view's OnDraw on a surface that has no painter and a recorder attached. It then
 * maps each recorded op from MM_HIMETRIC units to device pixels for the given extents, joins lines
 * that continue one another into polylines, and drops op kinds it has no item for. Draw replays
 * the items in recorded order on any painter, clips included; PolylinePoints counts the points the
 * polylines hold.
 */
#include "plot_picture.h"

#include "platform/dc.h"
#include "platform/drawrecorder.h"
#include "plot/VelkonarView.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

QPointF ToDevice(const Mapping &mapping, CPoint p)
{
    const POINT d = mapping.toDevice(POINT {p.x, p.y});
    return QPointF(d.x, d.y);
}

// Normalised because in MM_HIMETRIC the top lies above the bottom, so the mapped top-left can fall
// below the mapped bottom-right; this gives a rectangle with positive size.
QRectF BoxToDevice(const Mapping &mapping, const CRect &box)
{
    return QRectF(ToDevice(mapping, CPoint(box.left, box.top)),
        ToDevice(mapping, CPoint(box.right, box.bottom)))
        .normalized();
}

// A plain pen of the width and colour, as a program drawing with Qt writes it (Qt's own
// square caps and bevel joins).
QPen ToQPen(const Mapping &mapping, const RecordedPen &pen)
{
    // A width that maps to 0 pixels is drawn 1 pixel wide.
    const int pixels = std::max<LONG>(1, mapping.lengthToDeviceX(pen.width));
    return QPen(QColor(GetRValue(pen.color), GetGValue(pen.color), GetBValue(pen.color)), pixels);
}

QFont ToQFont(const Mapping &mapping, const RecordedFont &font)
{
    QFont qfont = QGuiApplication::font();
    qfont.setFamilies({QString::fromStdString(font.face)});
    qfont.setWeight(QFont::Normal);
    // The recorded height may be negative, so its magnitude is mapped, with a floor of one pixel.
    qfont.setPixelSize(std::max<LONG>(1, mapping.lengthToDeviceY(std::abs(font.height))));
    return qfont;
}

} // namespace

PlotPicture PlotPicture::Record(CVelkonarView *view, const DeviceExtents &screen)
{
    DrawRecorder rec;
    {
        CDC dc(nullptr, screen); // gone before the view and its fonts
        dc.AttachRecorder(&rec);
        view->OnDraw(&dc);
    }
    Mapping mapping;
    // Recorded coordinates are read as MM_HIMETRIC units on the same extents the recording surface
    // had.
    mapping.setMode(MM_HIMETRIC, screen);

    PlotPicture picture;
    std::vector<Item> &items = picture.m_items;
    const DrawOp *previousLine = nullptr;
    for (const DrawOp &op : rec.ops()) {
        // A line extends the last item only when the op directly before it was a line ending where
        // this one starts, with the same pen width and colour; for example, MoveTo followed by
        // three matching LineTo calls gives one polyline of four points.
        const bool continues = op.kind == DrawOp::Line && previousLine != nullptr
            && previousLine->to == op.from && previousLine->pen.width == op.pen.width
            && previousLine->pen.color == op.pen.color;
        // Any other op in between, including one dropped below, resets this pointer and so ends
        // the run; the pointer stays valid because the recorder outlives the loop.
        previousLine = op.kind == DrawOp::Line ? &op : nullptr;
        if (continues) {
            items.back().points << ToDevice(mapping, op.to);
            continue;
        }
        Item item {};
        switch (op.kind) {
        case DrawOp::Line:
            item.kind = Item::Polyline;
            item.pen = ToQPen(mapping, op.pen);
            item.points << ToDevice(mapping, op.from) << ToDevice(mapping, op.to);
            break;
        case DrawOp::Ellipse:
        case DrawOp::Rectangle:
            item.kind = op.kind == DrawOp::Ellipse ? Item::Ellipse : Item::Rectangle;
            item.pen = ToQPen(mapping, op.pen);
            item.box = BoxToDevice(mapping, op.box);
            break;
        case DrawOp::Text: {
            item.kind = Item::Text;
            item.font = ToQFont(mapping, op.font);
            item.text = QString::fromLatin1(op.text.data(), qsizetype(op.text.size()));
            // Escapement is in tenths of a degree counterclockwise, while Qt rotates clockwise, so
            // 900 becomes -90 degrees.
            item.angle = -double(op.font.escapement) / 10.0;
            // The text's top-left corner is given; Qt draws from the baseline.
            item.box.moveTopLeft(ToDevice(mapping, op.at));
            // A box height equal to the font's ascent puts the bottom-left at the baseline below
            // the recorded top-left corner.
            item.box.setHeight(QFontMetricsF(item.font).ascent());
            break;
        }
        case DrawOp::IntersectClip:
            item.kind = Item::Clip;
            item.box = BoxToDevice(mapping, op.box);
            break;
        case DrawOp::ClearClip:
            item.kind = Item::NoClip;
            break;
        // An op kind with no matching item adds nothing to the picture.
        default:
            continue;
        }
        items.push_back(std::move(item));
    }
    return picture;
}

void PlotPicture::Draw(QPainter &painter) const
{
    // The white brush fills every ellipse and rectangle, so symbols hide whatever lies beneath
    // them.
    painter.setBrush(Qt::white);
    for (const Item &item : m_items) {
        switch (item.kind) {
        case Item::Clip:
            painter.setClipRect(item.box, Qt::IntersectClip);
            break;
        case Item::NoClip:
            painter.setClipping(false);
            break;
        case Item::Polyline:
            painter.setPen(item.pen);
            painter.drawPolyline(item.points);
            break;
        case Item::Ellipse:
            painter.setPen(item.pen);
            painter.drawEllipse(item.box);
            break;
        case Item::Rectangle:
            painter.setPen(item.pen);
            painter.drawRect(item.box);
            break;
        case Item::Text:
            painter.setFont(item.font);
            painter.setPen(Qt::black);
            // Unrotated text is drawn at the baseline directly. Rotated text instead turns about
            // its recorded top-left corner, and save and restore keep that rotation away from
            // later items.
            if (item.angle == 0.0) {
                painter.drawText(item.box.bottomLeft(), item.text);
            } else {
                painter.save();
                painter.translate(item.box.topLeft());
                painter.rotate(item.angle);
                painter.drawText(QPointF(0.0, item.box.height()), item.text);
                painter.restore();
            }
            break;
        }
    }
}

int PlotPicture::PolylinePoints() const
{
    int points = 0;
    // Only polylines count, so a curve of 1000 joined segments gives 1001 points.
    for (const Item &item : m_items)
        if (item.kind == Item::Polyline)
            points += int(item.points.size());
    return points;
}
