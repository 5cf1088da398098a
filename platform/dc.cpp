#include "platform/dc.h"

#include "platform/dclinerun.h"
#include "platform/drawrecorder.h"
#include "platform/font.h"
#include "platform/pen.h"
#include "platform/qtconvert_p.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Geometry further than this outside the device is cut off before it reaches the painter:
// Qt's rasterizer works in fixed point and slows down or misbehaves far outside its range.
constexpr double kDeviceMargin = 4096.0;
// Shapes are clamped to this box of device pixels: far beyond any device, well inside the
// rasterizer's range.
constexpr double kShapeLimit = double(1 << 22);
// A line is cut this many painter units (beyond its pen's half width) outside the device:
// its cut end's cap never shows there, and the filler, which steps along an edge from its
// start in fixed point, stays within its 1/64 pixel of the ideal line on the device (an edge
// that starts thousands of pixels away drifts by more).
constexpr double kLineMargin = 2.0;
// Widths and font sizes beyond these draw the same as these do on any real device.
constexpr int kMaxPenPixels = 1 << 15;
constexpr int kMaxFontPixels = 1 << 12;

// value rounded to the nearest int, at least 1 and at most INT_MAX (NaN gives 1).
int roundToPositiveInt(double value)
{
    if (!(value > 1.0))
        return 1;
    if (value > double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(std::lround(value));
}

// Hundredths of a millimetre from a length in pixels at a resolution in dots per inch.
LONG hundredthsOfMm(int pixels, double dpi)
{
    if (!(dpi > 0.0))
        dpi = 96.0;
    return roundToPositiveInt(pixels * 2540.0 / dpi);
}

// Cuts the segment a-b to the rectangle (Liang-Barsky); false when nothing is left.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &box)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4]
        = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

// The whole number by which the painter scales when it maps pixel corners onto pixel
// corners (no turn, no shear, whole shifts), else 0.
double cornerToCornerScale(const QTransform &t)
{
    const double scale = t.m11();
    const bool whole = scale >= 1.0 && scale == std::floor(scale) && t.m22() == scale
        && t.m12() == 0.0 && t.m21() == 0.0 && t.dx() == std::floor(t.dx())
        && t.dy() == std::floor(t.dy()) && t.type() <= QTransform::TxScale;
    return whole ? scale : 0.0;
}

// Device pixels per painter unit where runs of lines fill what the lines fill one by one
// (dc.h): an aliased raster device at a whole scale; 0 elsewhere. A printer, a preview, which
// records the page and replays it scaled, and a picture all draw through other engines.
double runPixelScale(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster
        || painter.testRenderHint(QPainter::Antialiasing))
        return 0.0;
    return cornerToCornerScale(painter.deviceTransform());
}

QPointF toPointF(POINT p)
{
    return QPointF(double(p.x), double(p.y));
}

RecordedPen recordedPen(const CPen &pen)
{
    return RecordedPen {pen.style(), pen.width(), pen.color()};
}

RecordedFont recordedFont(const CFont &font)
{
    const LOGFONT &lf = font.logFont();
    return RecordedFont {std::string(lf.lfFaceName), lf.lfHeight, lf.lfEscapement, lf.lfWeight};
}

} // namespace

struct CDC::Lines
{
    QPen pen; // the selected pen under the current mapping
    std::optional<LineRun::Join> join; // of that pen, where runs are built
    QRectF box; // lines are cut to it: the device and what the pen reaches beyond it
    LineRun run; // connected lines not yet drawn
};

CDC::CDC(QPainter *painter, const DeviceExtents &device, bool printing)
    : m_painter(painter)
    , m_device(device)
    , m_printing(printing)
    , m_defaultPen(std::make_unique<CPen>())
    , m_defaultFont(std::make_unique<CFont>())
    , m_lines(std::make_unique<Lines>())
{
    m_defaultPen->CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    const LOGFONT defaultLogFont {};
    m_defaultFont->CreateFontIndirect(&defaultLogFont);
    m_pen = m_defaultPen.get();
    m_font = m_defaultFont.get();
    static_cast<CGdiObject *>(m_pen)->selectedInto(this);
    static_cast<CGdiObject *>(m_font)->selectedInto(this);
    resolveFont();
    updateDeviceLimits();
    resolvePen();
}

CDC::~CDC()
{
    flushLines();
    static_cast<CGdiObject *>(m_pen)->deselectedFrom(this);
    static_cast<CGdiObject *>(m_font)->deselectedFrom(this);
}

// A screen's millimetres are logical ones: its size in the pixels that painters draw in,
// at its logical resolution. On a desktop scaled to 200 % that is half the device pixels at
// 96 dpi, so texts, whose heights are lengths, grow with the scale as lines and margins do,
// whose widths are whole pixels. Qt's physical size would not do: where the window system
// tells no monitor size, Qt makes one up from the device pixels, which stays the same when
// the desktop is scaled, and texts would then shrink to half their size.
DeviceExtents CDC::ScreenExtents(const QScreen *screen)
{
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return DeviceExtents {CSize(1024, 768), CSize(27093, 20320)};
    const QSize pixels = screen->size();
    DeviceExtents extents {CSize(std::max(1, pixels.width()), std::max(1, pixels.height())), {}};
    extents.hundredthsOfMm = CSize(hundredthsOfMm(extents.pixels.cx, screen->logicalDotsPerInchX()),
        hundredthsOfMm(extents.pixels.cy, screen->logicalDotsPerInchY()));
    return extents;
}

DeviceExtents CDC::PaintDeviceExtents(const QPaintDevice *device)
{
    if (device == nullptr)
        return ScreenExtents(nullptr);
    return PaintDeviceExtents(device, QSize(device->width(), device->height()));
}

DeviceExtents CDC::PaintDeviceExtents(const QPaintDevice *device, QSize area)
{
    if (device == nullptr)
        return ScreenExtents(nullptr);
    const int width = std::max(1, area.width());
    const int height = std::max(1, area.height());
    return DeviceExtents {CSize(width, height),
        CSize(hundredthsOfMm(width, device->logicalDpiX()),
            hundredthsOfMm(height, device->logicalDpiY()))};
}

// ---------------------------------------------------------------- mapping

int CDC::SetMapMode(int mode)
{
    if (mode != MM_TEXT && mode != MM_HIMETRIC)
        return 0;
    flushLines();
    const int previous = m_mapping.mode();
    m_mapping.setMode(mode, m_device);
    resolveFont();
    updateDeviceLimits();
    resolvePen();
    return previous;
}

void CDC::DPtoLP(LPRECT rect) const
{
    const POINT topLeft = m_mapping.toLogical(POINT {rect->left, rect->top});
    const POINT bottomRight = m_mapping.toLogical(POINT {rect->right, rect->bottom});
    *rect = RECT {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// ---------------------------------------------------------------- objects

CPen *CDC::SelectObject(CPen *pen)
{
    if (pen == nullptr || pen->GetSafeHandle() == nullptr)
        return nullptr;
    CPen *previous = m_pen;
    if (pen != previous) {
        flushLines();
        static_cast<CGdiObject *>(previous)->deselectedFrom(this);
        static_cast<CGdiObject *>(pen)->selectedInto(this);
        m_pen = pen;
        resolvePen();
    }
    return previous;
}

CFont *CDC::SelectObject(CFont *font)
{
    if (font == nullptr || font->GetSafeHandle() == nullptr)
        return nullptr;
    CFont *previous = m_font;
    if (font != previous) {
        static_cast<CGdiObject *>(previous)->deselectedFrom(this);
        static_cast<CGdiObject *>(font)->selectedInto(this);
        m_font = font;
    }
    resolveFont();
    return previous;
}

void CDC::objectReleased(CGdiObject *object)
{
    ++m_releasedWhileSelected;
    DrawOp op;
    op.kind = DrawOp::ReleasedWhileSelected;
    if (object == m_pen) {
        flushLines();
        op.pen = recordedPen(*m_pen);
        m_pen = m_defaultPen.get();
        static_cast<CGdiObject *>(m_pen)->selectedInto(this);
        resolvePen();
    }
    if (object == m_font) {
        op.font = recordedFont(*m_font);
        m_font = m_defaultFont.get();
        static_cast<CGdiObject *>(m_font)->selectedInto(this);
        resolveFont();
    }
    object->deselectedFrom(this);
    if (m_recorder != nullptr)
        m_recorder->add(std::move(op));
}

// A negative height is the character height in logical units, a positive one the cell
// height; both become a pixel size under the current mapping.
void CDC::resolveFont()
{
    const LOGFONT &lf = m_font->logFont();
    QFont font = qtconvert::toQFontWithoutSize(lf);
    if (lf.lfHeight != 0) {
        const LONG magnitude = lf.lfHeight == std::numeric_limits<LONG>::min()
            ? std::numeric_limits<LONG>::max()
            : std::abs(lf.lfHeight);
        const int pixels
            = std::clamp<LONG>(m_mapping.lengthToDeviceY(magnitude), 1, kMaxFontPixels);
        font.setPixelSize(pixels);
        if (lf.lfHeight > 0) {
            // Scale the character height so that ascent + descent fill the cell.
            const QFontMetrics metrics(font, m_painter ? m_painter->device() : nullptr);
            const int cell = metrics.ascent() + metrics.descent();
            if (cell > 0)
                font.setPixelSize(std::clamp(
                    roundToPositiveInt(double(pixels) * pixels / cell), 1, kMaxFontPixels));
        }
    }
    m_qtFont = font;
    m_metrics.emplace(m_qtFont, m_painter ? m_painter->device() : nullptr);
    m_painterHasFont = false;
}

// ---------------------------------------------------------------- geometry

// The device rectangle in the painter's coordinates, widened by a margin that covers the
// widest pen, so that anything cut away outside it could never have shown. Taken when the
// surface is made and at each change of mapping mode, which every paint makes first.
void CDC::updateDeviceLimits()
{
    QRectF device(0.0, 0.0, m_device.pixels.cx, m_device.pixels.cy);
    // The engine's device is the one in device pixels: for a widget, the window's backing
    // store, where the widget's own size is in logical pixels.
    const QPaintEngine *engine = m_painter != nullptr ? m_painter->paintEngine() : nullptr;
    const QPaintDevice *target = engine != nullptr && engine->paintDevice() != nullptr
        ? engine->paintDevice()
        : (m_painter != nullptr ? m_painter->device() : nullptr);
    if (target != nullptr) {
        device = QRectF(0.0, 0.0, target->width(), target->height());
        const QTransform toDevice = m_painter->deviceTransform();
        bool invertible = false;
        const QTransform toPainter = toDevice.inverted(&invertible);
        if (invertible)
            device = toPainter.mapRect(device);
        m_runPixelScale = runPixelScale(*m_painter);
    }
    m_deviceRect = device;
    const double margin = kDeviceMargin + kMaxPenPixels;
    m_deviceLimits = device.adjusted(-margin, -margin, margin, margin);
}

namespace {

QPen toQPen(const CPen &pen, const Mapping &mapping)
{
    const int pixels = std::clamp<LONG>(mapping.lengthToDeviceX(pen.width()), 1, kMaxPenPixels);
    QPen qpen(qtconvert::toQColor(pen.color()), pixels);
    // Wide pens end and join round; a one-pixel line ends where it ends.
    qpen.setCapStyle(pixels > 1 ? Qt::RoundCap : Qt::FlatCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    return qpen;
}

} // namespace

void CDC::resolvePen()
{
    m_lines->pen = toQPen(*m_pen, m_mapping);
    const double reach = m_lines->pen.widthF() / 2.0 + kLineMargin;
    m_lines->box = m_deviceRect.adjusted(-reach, -reach, reach, reach);
    // A one-pixel line ends flat: its lines never join into runs.
    const bool joins = m_runPixelScale > 0.0 && m_lines->pen.capStyle() == Qt::RoundCap;
    m_lines->join = joins ? LineRun::JoinFor(m_lines->pen.widthF() * m_runPixelScale)
                          : std::optional<LineRun::Join>();
}

void CDC::flushLines()
{
    m_lines->run.drawAndClear(m_painter);
}

const QPaintDevice *CDC::paintDevice() const
{
    return m_painter != nullptr ? m_painter->device() : nullptr;
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_position;
    m_position = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint from = m_position;
    const CPoint to(x, y);
    m_position = to;
    if (m_recorder != nullptr) {
        DrawOp op;
        op.kind = DrawOp::Line;
        op.from = from;
        op.to = to;
        op.pen = recordedPen(*m_pen);
        m_recorder->add(std::move(op));
    }
    if (m_painter == nullptr)
        return TRUE;
    QPointF a = toPointF(m_mapping.toDevice(from));
    QPointF b = toPointF(m_mapping.toDevice(to));
    Lines &lines = *m_lines;
    if (lines.join && lines.box.contains(a) && lines.box.contains(b)) {
        if (lines.run.extend(a, b))
            return TRUE;
        flushLines();
        if (a != b) {
            lines.run.start(lines.pen, *lines.join, a, b);
            return TRUE;
        }
    }
    flushLines();
    if (!clipSegment(a, b, lines.box))
        return TRUE;
    m_painter->setPen(lines.pen);
    m_painter->drawLine(QLineF(a, b));
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    return drawShape(true, left, top, right, bottom);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    return drawShape(false, left, top, right, bottom);
}

BOOL CDC::drawShape(bool ellipse, int left, int top, int right, int bottom)
{
    if (m_recorder != nullptr) {
        DrawOp op;
        op.kind = ellipse ? DrawOp::Ellipse : DrawOp::Rectangle;
        op.box = CRect(left, top, right, bottom);
        op.pen = recordedPen(*m_pen);
        m_recorder->add(std::move(op));
    }
    if (m_painter == nullptr)
        return TRUE;
    flushLines();
    const QRectF box = QRectF(toPointF(m_mapping.toDevice(POINT {left, top})),
        toPointF(m_mapping.toDevice(POINT {right, bottom})))
                           .normalized();
    if (!box.intersects(m_deviceLimits))
        return TRUE;
    const QRectF limit(-kShapeLimit, -kShapeLimit, 2 * kShapeLimit, 2 * kShapeLimit);
    const QRectF shape = box.intersected(limit);
    // A rectangle's corners bend by a right angle: mitred or bevelled where that fills the
    // pixels that the round join fills (dclinerun.h), which is much cheaper to stroke. An
    // ellipse has no corners, so its join does not matter.
    const std::optional<LineRun::Join> &join = m_lines->join;
    if (join && join->gentleCosine < 0.0) {
        QPen pen = m_lines->pen;
        pen.setJoinStyle(join->style);
        m_painter->setPen(pen);
    } else {
        m_painter->setPen(m_lines->pen);
    }
    m_painter->setBrush(Qt::white);
    if (ellipse)
        m_painter->drawEllipse(shape);
    else
        m_painter->drawRect(shape);
    return TRUE;
}

// ---------------------------------------------------------------- text

BOOL CDC::TextOut(int x, int y, const char *text, int length)
{
    if (text == nullptr || length < 0)
        return FALSE;
    const QString string = qtconvert::toQString(text, length);
    if (m_recorder != nullptr) {
        DrawOp op;
        op.kind = DrawOp::Text;
        op.at = CPoint(x, y);
        op.text.assign(text, std::size_t(length));
        op.extent = GetTextExtent(text, length);
        op.font = recordedFont(*m_font);
        m_recorder->add(std::move(op));
    }
    if (m_painter == nullptr)
        return TRUE;
    flushLines();
    const QFontMetrics &metrics = *m_metrics;
    const QRectF cell(0.0, 0.0, advanceOf(string), metrics.ascent() + metrics.descent());
    const QPointF origin = toPointF(m_mapping.toDevice(POINT {x, y}));
    const LONG escapement = m_font->logFont().lfEscapement;
    if (!m_painterHasFont) {
        m_painter->setFont(m_qtFont);
        m_painterHasFont = true;
    }
    if (escapement == 0) {
        if (!cell.translated(origin).intersects(m_deviceLimits))
            return TRUE;
        if (m_bkMode == OPAQUE)
            m_painter->fillRect(cell.translated(origin), Qt::white);
        m_painter->setPen(Qt::black);
        m_painter->drawText(QPointF(origin.x(), origin.y() + metrics.ascent()), string);
        return TRUE;
    }
    // The escapement turns counterclockwise on the screen; Qt's angles turn clockwise
    // because its y axis points down.
    QTransform turn;
    turn.translate(origin.x(), origin.y());
    turn.rotate(-double(escapement) / 10.0);
    if (!turn.mapRect(cell).intersects(m_deviceLimits))
        return TRUE;
    m_painter->save();
    m_painter->setTransform(turn, true);
    if (m_bkMode == OPAQUE)
        m_painter->fillRect(cell, Qt::white);
    m_painter->setPen(Qt::black);
    m_painter->drawText(QPointF(0.0, metrics.ascent()), string);
    m_painter->restore();
    return TRUE;
}

// The width of a text in the selected font, in pixels; the font keeps what it measured.
int CDC::advanceOf(const QString &text) const
{
    const QPaintDevice *device = m_painter ? m_painter->device() : nullptr;
    return m_font->measuredAdvance(
        *m_metrics, m_qtFont.pixelSize(), device ? device->logicalDpiY() : 0, text);
}

BOOL CDC::TextOut(int x, int y, const char *text)
{
    return text == nullptr ? FALSE : TextOut(x, y, text, int(std::strlen(text)));
}

CSize CDC::GetTextExtent(const char *text, int length) const
{
    if (text == nullptr || length < 0)
        return CSize();
    const QFontMetrics &metrics = *m_metrics;
    const int width = advanceOf(qtconvert::toQString(text, length));
    return CSize(m_mapping.lengthToLogicalX(width),
        m_mapping.lengthToLogicalY(metrics.ascent() + metrics.descent()));
}

CSize CDC::GetTextExtent(const char *text) const
{
    return text == nullptr ? CSize() : GetTextExtent(text, int(std::strlen(text)));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC *tm) const
{
    if (tm == nullptr)
        return FALSE;
    const QFontMetrics &metrics = *m_metrics;
    const int cell = metrics.ascent() + metrics.descent();
    const int character = m_qtFont.pixelSize() > 0 ? m_qtFont.pixelSize() : cell;
    tm->tmHeight = m_mapping.lengthToLogicalY(cell);
    tm->tmAscent = m_mapping.lengthToLogicalY(metrics.ascent());
    tm->tmDescent = m_mapping.lengthToLogicalY(metrics.descent());
    tm->tmInternalLeading = m_mapping.lengthToLogicalY(std::max(0, cell - character));
    tm->tmExternalLeading = m_mapping.lengthToLogicalY(std::max(0, metrics.leading()));
    tm->tmAveCharWidth = m_mapping.lengthToLogicalX(metrics.averageCharWidth());
    tm->tmMaxCharWidth = m_mapping.lengthToLogicalX(metrics.maxWidth());
    return TRUE;
}

// Qt's background mode applies to everything drawn; here it only decides whether text
// fills its cell, so the painter's own mode is left alone.
int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    const int previous = m_bkMode;
    m_bkMode = mode;
    return previous;
}

// ---------------------------------------------------------------- clipping

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    if (m_recorder != nullptr) {
        DrawOp op;
        op.kind = DrawOp::IntersectClip;
        op.box = CRect(left, top, right, bottom);
        m_recorder->add(std::move(op));
    }
    flushLines();
    const QRectF requested = QRectF(toPointF(m_mapping.toDevice(POINT {left, top})),
        toPointF(m_mapping.toDevice(POINT {right, bottom})))
                                 .normalized()
                                 .intersected(m_deviceLimits);
    m_clip = m_clip ? m_clip->intersected(requested) : requested;
    if (m_painter != nullptr)
        m_painter->setClipRect(*m_clip, Qt::ReplaceClip);
    return m_clip->isEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::SelectClipRgn(CRgn *region)
{
    // Regions are never built; the only use is lifting the clip.
    Q_ASSERT(region == nullptr);
    if (region != nullptr)
        return 0;
    if (m_recorder != nullptr) {
        DrawOp op;
        op.kind = DrawOp::ClearClip;
        m_recorder->add(std::move(op));
    }
    flushLines();
    m_clip.reset();
    if (m_painter != nullptr)
        m_painter->setClipping(false);
    return NULLREGION;
}
