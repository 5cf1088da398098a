#pragma once
// The drawing surface. A CDC draws through a QPainter in device pixels and keeps the mapping
// from the caller's logical units itself (mapping.h); Qt never sees a y-flipping transform,
// which would mirror text.
//
// Making a surface:
//  - screen paint (what a paint-DC class does in a widget's paintEvent):
//        QPainter painter(widget);
//        CDC dc(&painter, CDC::ScreenExtents(widget->screen()));
//  - printer or print preview page:
//        CDC dc(&painter, CDC::PaintDeviceExtents(printer), true);
//  - tests with no painter at all (records and measures only):
//        CDC dc(nullptr, DeviceExtents{{1920, 1080}, {50800, 28575}});
//        DrawRecorder rec; dc.AttachRecorder(&rec);
//
// A new surface is in MM_TEXT, has a black pen one pixel wide, the default font, a white
// brush for the inside of ellipses and rectangles, black text on an opaque white
// background, and no clip.
//
// The surface sets the painter's pen, brush and font for each primitive and owns its clip
// (SelectClipRgn(nullptr) switches the painter's clipping off); it leaves the painter's world
// transform and render hints as the caller set them, before making the surface. Geometry far
// outside the device is cut off before it reaches the painter, so any int coordinate and any
// pen width is safe.
//
// Lines in a pen wider than one pixel end round: the picture of connected LineTo calls is,
// pixel for pixel, the one that drawing each line on its own with round caps gives. To draw
// them faster, connected lines are collected into runs, each filled as one outline (see
// dclinerun.cpp for why the pixels stay the same), where that is proven: on an aliased raster
// device (a widget or an image) whose painter maps pixel corners onto pixel corners at a whole
// scale (1, 2, ...), in pens that LineRun::JoinFor accepts (2 to 5 device pixels wide; a wider
// pen draws every line on its own). A run ends at a bend sharper than its pen's join allows;
// it keeps every point, also where it goes straight on, and takes in a line of zero length at
// its last point. Drawn on their own are: a line of zero length anywhere else; a line that
// reaches further outside the device than its pen's half width and two pixels (it is cut
// there, so that it lies within the filler's 1/64 pixel of the ideal line); and every line on
// another device (a printer, a print preview, a recorded picture, or a scale that is not
// whole). A run is drawn when the pen, the clip or the mapping changes, before a shape or a
// text, and when the surface ends. A recorder sees every line as it came.

#include "platform/mapping.h"
#include "platform/types.h"

#include <QFont>
#include <QFontMetrics>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class CFont;
class CGdiObject;
class CPen;
class CRgn;
class DrawRecorder;
class QPaintDevice;
class QPainter;
class QScreen;
struct TEXTMETRIC;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Clip results.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

class CDC
{
public:
    // painter may be null; it must outlive the surface. `printing` is what IsPrinting says.
    CDC(QPainter *painter, const DeviceExtents &device, bool printing = false);
    virtual ~CDC();
    CDC(const CDC &) = delete;
    CDC &operator=(const CDC &) = delete;

    // A screen's size in (logical) pixels and in 0.01 mm at its logical resolution, the
    // logical inch of a scaled desktop.
    static DeviceExtents ScreenExtents(const QScreen *screen);
    // A paint device's size in device pixels and, from its resolution, in 0.01 mm. For a
    // QPrinter that is the printable area of the page in printer dots.
    static DeviceExtents PaintDeviceExtents(const QPaintDevice *device);
    // An area of a paint device, its size given in device pixels.
    static DeviceExtents PaintDeviceExtents(const QPaintDevice *device, QSize area);

    // ---- mapping
    int SetMapMode(int mode); // returns the previous mode
    int GetMapMode() const { return m_mapping.mode(); }
    CSize GetWindowExt() const { return m_mapping.windowExt(); }
    CSize GetViewportExt() const { return m_mapping.viewportExt(); }
    // Device rectangle (both corners) to logical units; nothing is normalised.
    void DPtoLP(LPRECT rect) const;
    BOOL IsPrinting() const { return m_printing ? TRUE : FALSE; }

    // ---- objects; each returns the object selected before, or null when `pen`/`font` is
    // null or not created (the selection then stays).
    CPen *SelectObject(CPen *pen);
    CFont *SelectObject(CFont *font);

    // ---- lines and shapes (logical units)
    CPoint MoveTo(int x, int y); // returns the previous position
    BOOL LineTo(int x, int y);
    // Outline in the selected pen, inside in the white brush; the box is given by two corners.
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Rectangle(int left, int top, int right, int bottom);

    // ---- text: the point is the top-left corner of the text cell before any turn of the
    // font's escapement. Text is taken byte by byte as Latin-1.
    BOOL TextOut(int x, int y, const char *text, int length);
    BOOL TextOut(int x, int y, const char *text);
    CSize GetTextExtent(const char *text, int length) const;
    CSize GetTextExtent(const char *text) const;
    BOOL GetTextMetrics(TEXTMETRIC *metrics) const;
    // Only text draws a background; lines and shapes are unaffected.
    int SetBkMode(int mode); // returns the previous mode
    int GetBkMode() const { return m_bkMode; }

    // ---- clipping
    int IntersectClipRect(int left, int top, int right, int bottom);
    // Only null is accepted: lifts every clip limit.
    int SelectClipRgn(CRgn *region);

    // ---- layer access
    // Every primitive is also handed to the recorder (null detaches); see drawrecorder.h.
    void AttachRecorder(DrawRecorder *recorder) { m_recorder = recorder; }
    // The device the surface draws on; null when it has no painter.
    const QPaintDevice *paintDevice() const;
    // The Qt font the selected font resolves to on this surface (pixel size applied).
    const QFont &qtFont() const { return m_qtFont; }
    // How many pens or fonts were released while selected in this surface.
    int releasedWhileSelectedCount() const { return m_releasedWhileSelected; }

private:
    friend class CGdiObject;
    void objectReleased(CGdiObject *object);
    void resolveFont();
    void resolvePen();
    void updateDeviceLimits();
    void flushLines();
    int advanceOf(const QString &text) const;
    void recordShape(int kind, int left, int top, int right, int bottom);
    BOOL drawShape(bool ellipse, int left, int top, int right, int bottom);

    QPainter *m_painter;
    DeviceExtents m_device;
    bool m_printing;
    Mapping m_mapping;
    std::unique_ptr<CPen> m_defaultPen;
    std::unique_ptr<CFont> m_defaultFont;
    CPen *m_pen = nullptr;
    CFont *m_font = nullptr;
    QFont m_qtFont;
    std::optional<QFontMetrics> m_metrics; // of m_qtFont on the painter's device
    bool m_painterHasFont = false; // the painter's font is m_qtFont
    QRectF m_deviceRect; // the device in the painter's coordinates
    QRectF m_deviceLimits; // the device with a margin that no shape or text reaches over
    // Device pixels per painter unit where runs of lines may be built, else 0 (dc.cpp).
    double m_runPixelScale = 0.0;
    // The selected pen as the painter draws it, and the lines not yet drawn (dc.cpp).
    struct Lines;
    std::unique_ptr<Lines> m_lines;
    int m_bkMode = OPAQUE;
    CPoint m_position;
    std::optional<QRectF> m_clip; // device pixels
    DrawRecorder *m_recorder = nullptr;
    int m_releasedWhileSelected = 0;
};
