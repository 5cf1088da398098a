/*
 * Tests CDC, the drawing surface over a QPainter, mostly by painting into a 400 x 300 QImage at 96
 * dpi and finding the bounding box of the ink. Extents come from a paint device, a printer or a
 * screen; SetMapMode(MM_HIMETRIC) then maps hundredths of a millimetre with y growing upward, and
 * logical() turns device pixels into logical points through DPtoLP so each test can state in
 * pixels where ink must land. The tests cover pens with round caps, shapes filled white, clipping
 * and its recorded operations, where turned and unturned text stands, the opaque text background,
 * and coordinates across the whole int range. A DrawRecorder attached to a surface lists its
 * operations in order.
 */
#include "platform/dc.h"
#include "platform/drawrecorder.h"
#include "platform/font.h"
#include "platform/pen.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <climits>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// 400 x 300 pixels at 96 dpi (3780 dots per metre): 10583 x 7938 hundredths of a millimetre.
QImage canvas(QColor background = Qt::white)
{
    // 3780 dots per metre rounds to 96 dpi, so 400 pixels are 400 × 2540 / 96 = 10583.3, giving
    // 10583 hundredths of a millimetre, and 300 are 7937.5, giving 7938.
    QImage image(400, 300, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(background);
    return image;
}

// Bounding box of every pixel that differs from the background; null when there is none.
QRect inkBox(const QImage &image, QColor background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Colours compare exactly, so any antialiased fringe pixel widens the box too.
            if (image.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Logical point of a device pixel under the surface's mapping.
CPoint logical(const CDC &dc, int x, int y)
{
    // DPtoLP converts rectangles, so the point travels as a rectangle of zero size and its left
    // and top come back as the result.
    RECT r {x, y, x, y};
    dc.DPtoLP(&r);
    return CPoint(r.left, r.top);
}

TEST(Surface, ExtentsOfAPaintDeviceAndOfAScreen)
{
    const QImage image = canvas();
    const DeviceExtents ofImage = CDC::PaintDeviceExtents(&image);
    EXPECT_EQ(ofImage.pixels, CSize(400, 300));
    EXPECT_EQ(ofImage.hundredthsOfMm, CSize(10583, 7938));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    const DeviceExtents ofPrinter = CDC::PaintDeviceExtents(&printer);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    EXPECT_EQ(ofPrinter.pixels, CSize(printer.width(), printer.height()));
    // The printable area in whole dots may differ from the page layout's by a dot or two.
    const double threeDots = 3 * 2540.0 / 600;
    // One dot at 600 dpi is 2540 / 600 ≈ 4.23 hundredths of a millimetre, so three dots allow
    // about 12.7.
    EXPECT_NEAR(ofPrinter.hundredthsOfMm.cx, printable.width() * 100.0, threeDots);
    EXPECT_NEAR(ofPrinter.hundredthsOfMm.cy, printable.height() * 100.0, threeDots);

    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const DeviceExtents ofScreen = CDC::ScreenExtents(screen);
    EXPECT_EQ(ofScreen.pixels, CSize(screen->size().width(), screen->size().height()));
    // Millimetres at the logical resolution: a logical inch of 2540 hundredths.
    EXPECT_NEAR(ofScreen.hundredthsOfMm.cx,
        screen->size().width() * 2540.0 / screen->logicalDotsPerInchX(), 0.5);
    EXPECT_NEAR(ofScreen.hundredthsOfMm.cy,
        screen->size().height() * 2540.0 / screen->logicalDotsPerInchY(), 0.5);
}

TEST(Surface, StartsInTextModeAndReportsItsExtentsAndPrintingUnderHimetric)
{
    // No painter is needed for mapping queries; 50800 hundredths over 1920 pixels is 96 dpi.
    CDC screen(nullptr, DeviceExtents {CSize(1920, 1080), CSize(50800, 28575)});
    EXPECT_EQ(screen.GetMapMode(), MM_TEXT);
    EXPECT_EQ(screen.IsPrinting(), FALSE);
    EXPECT_EQ(screen.SetMapMode(MM_HIMETRIC), MM_TEXT);
    EXPECT_EQ(screen.GetWindowExt(), CSize(50800, 28575));
    // The viewport height is negative because HIMETRIC y grows upward while device y grows
    // downward.
    EXPECT_EQ(screen.GetViewportExt(), CSize(1920, -1080));
    RECT client {0, 0, 1920, 1080};
    screen.DPtoLP(&client);
    // Device (1920, 1080) maps to the full extents with y negated: (50800, -28575).
    EXPECT_EQ(client, (RECT {0, 0, 50800, -28575}));
    RECT notNormalised {100, 900, 20, 10};
    screen.DPtoLP(&notNormalised);
    // Each corner maps on its own with no reordering: 100 × 50800 / 1920 = 2645.8 gives 2646, 900
    // gives -23812.5 rounded to -23813, 20 gives 529.2 to 529, and 10 gives -264.6 to -265.
    EXPECT_EQ(notNormalised, (RECT {2646, -23813, 529, -265}));

    // The third argument marks a printing surface, which IsPrinting reports.
    CDC paper(nullptr, DeviceExtents {CSize(4000, 3000), CSize(100000, 75000)}, true);
    EXPECT_EQ(paper.IsPrinting(), TRUE);
}

TEST(Surface, LinesAreDrawnWhereTheMappingPutsThemInTheSelectedPen)
{
    QImage image = canvas();
    {
        QPainter painter(&image);
        CDC dc(&painter, CDC::PaintDeviceExtents(&image));
        dc.SetMapMode(MM_HIMETRIC);
        CPen pen;
        pen.CreatePen(PS_SOLID, 265, RGB(255, 0, 0)); // 10 pixels
        CPen *old = dc.SelectObject(&pen);
        // The ends are named in pixels and converted, so the expected ink below is in pixels
        // whatever the mapping rounds.
        const CPoint from = logical(dc, 100, 150);
        const CPoint to = logical(dc, 300, 150);
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
        dc.SelectObject(old);
    }
    const QRect ink = inkBox(image, Qt::white);
    // Round caps reach half the width beyond the ends.
    EXPECT_NEAR(ink.left(), 95, 1);
    EXPECT_NEAR(ink.right(), 304, 1);
    // A 10-pixel pen centred on row 150 covers rows 145 through 154.
    EXPECT_NEAR(ink.top(), 145, 1);
    EXPECT_NEAR(ink.bottom(), 154, 1);
    EXPECT_EQ(image.pixelColor(200, 150), QColor(255, 0, 0));
}

TEST(Surface, EllipseAndRectangleAreFilledWhiteInsideTheirOutline)
{
    // A black background lets the white fill differ from untouched pixels.
    QImage image = canvas(Qt::black);
    {
        QPainter painter(&image);
        CDC dc(&painter, CDC::PaintDeviceExtents(&image));
        dc.SetMapMode(MM_HIMETRIC);
        CPen pen;
        pen.CreatePen(PS_SOLID, 53, RGB(0, 0, 255)); // 2 pixels
        CPen *old = dc.SelectObject(&pen);
        const CPoint a = logical(dc, 20, 20), b = logical(dc, 120, 120);
        dc.Ellipse(a.x, a.y, b.x, b.y);
        const CPoint c = logical(dc, 200, 50), d = logical(dc, 300, 150);
        dc.Rectangle(c.x, c.y, d.x, d.y); // corners given top-left, bottom-right in y-up units
        dc.SelectObject(old);
    }
    // The circle from (20, 20) to (120, 120) is white at its centre and in pen colour at its left
    // edge, x 20.
    EXPECT_EQ(image.pixelColor(70, 70), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 70), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(22, 22), QColor(Qt::black)); // outside the ellipse's curve
    EXPECT_EQ(image.pixelColor(250, 100), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(250, 50), QColor(Qt::blue));
    // Row 160 lies below the rectangle's bottom edge at row 150, so nothing is drawn there.
    EXPECT_EQ(image.pixelColor(250, 160), QColor(Qt::black));
}

TEST(Surface, ClipLimitsDrawingUntilItIsLifted)
{
    QImage image = canvas();
    DrawRecorder rec;
    {
        QPainter painter(&image);
        CDC dc(&painter, CDC::PaintDeviceExtents(&image));
        dc.SetMapMode(MM_HIMETRIC);
        dc.AttachRecorder(&rec);
        const CPoint tl = logical(dc, 100, 100), br = logical(dc, 200, 200);
        // Given as top-left and bottom-right in y-up units, as the plot frame is.
        EXPECT_EQ(dc.IntersectClipRect(tl.x, tl.y, br.x, br.y), SIMPLEREGION);
        const CPoint left = logical(dc, 0, 150), right = logical(dc, 399, 150);
        const CPoint high = logical(dc, 0, 20), highRight = logical(dc, 399, 20);
        dc.MoveTo(left.x, left.y);
        dc.LineTo(right.x, right.y); // crosses the clip
        dc.MoveTo(high.x, high.y);
        dc.LineTo(highRight.x, highRight.y); // wholly outside it
        // Selecting no region lifts the clip and returns NULLREGION.
        EXPECT_EQ(dc.SelectClipRgn(nullptr), NULLREGION);
        const CPoint low = logical(dc, 0, 280), lowRight = logical(dc, 399, 280);
        dc.MoveTo(low.x, low.y);
        dc.LineTo(lowRight.x, lowRight.y);
    }
    // Of the line crossing the clip, only columns 100 to 199 show in its band.
    QRect band = inkBox(image.copy(0, 140, 400, 20), Qt::white);
    EXPECT_EQ(band.left(), 100);
    EXPECT_EQ(band.right(), 199);
    // The line at row 20 lay wholly outside the clip, so the top band stays empty.
    EXPECT_TRUE(inkBox(image.copy(0, 0, 400, 60), Qt::white).isNull());
    band = inkBox(image.copy(0, 270, 400, 20), Qt::white);
    EXPECT_EQ(band.left(), 0);
    // Unclipped, the line runs to column 398; its end point at 399 is not drawn.
    EXPECT_EQ(band.right(), 398);

    std::vector<DrawOp::Kind> kinds;
    for (const DrawOp &op : rec.ops())
        kinds.push_back(op.kind);
    // The recorder keeps clip changes in order with the lines, the line drawn wholly outside the
    // clip included.
    EXPECT_EQ(kinds,
        (std::vector<DrawOp::Kind> {
            DrawOp::IntersectClip, DrawOp::Line, DrawOp::Line, DrawOp::ClearClip, DrawOp::Line}));
}

TEST(Surface, NestedClipsIntersect)
{
    QImage image = canvas();
    {
        QPainter painter(&image);
        CDC dc(&painter, CDC::PaintDeviceExtents(&image));
        // Still in MM_TEXT, so these coordinates are pixels.
        dc.IntersectClipRect(50, 50, 250, 250);
        // The second clip overlaps the first in (150, 50) to (250, 100), which is not empty:
        // SIMPLEREGION.
        EXPECT_EQ(dc.IntersectClipRect(150, 0, 350, 100), SIMPLEREGION);
        // (0, 0) to (10, 10) misses that area and leaves an empty clip: NULLREGION.
        EXPECT_EQ(dc.IntersectClipRect(0, 0, 10, 10), NULLREGION);
        // The empty clip would hide everything, so it is lifted and the same two clips are
        // rebuilt.
        dc.SelectClipRgn(nullptr);
        dc.IntersectClipRect(50, 50, 250, 250);
        dc.IntersectClipRect(150, 0, 350, 100);
        CPen pen;
        // A width of 400 pixels covers the whole canvas height around row 75, so the line's ink
        // shows exactly what the clip lets through.
        pen.CreatePen(PS_SOLID, 400, RGB(0, 0, 0));
        dc.SelectObject(&pen);
        dc.MoveTo(0, 75);
        dc.LineTo(400, 75);
        dc.SelectClipRgn(nullptr);
    }
    // The ink is the intersection of the two clips: columns 150 to 249, rows 50 to 99.
    EXPECT_EQ(inkBox(image, Qt::white), QRect(150, 50, 100, 50));
}

// Text stands with its cell's top-left corner on the point; an escapement of -900 turns it a
// quarter clockwise about that corner, so it reads downward with the character tops on the
// point's vertical and the glyphs to the left of it.
TEST(Surface, TextHangsFromItsTopLeftCornerAlsoWhenTurned)
{
    for (LONG escapement : {0, -900}) {
        SCOPED_TRACE(escapement);
        QImage image = canvas();
        {
            QPainter painter(&image);
            CDC dc(&painter, CDC::PaintDeviceExtents(&image));
            dc.SetMapMode(MM_HIMETRIC);
            LOGFONT lf {};
            std::strcpy(lf.lfFaceName, "Times New Roman");
            // A negative height of 540 hundredths of a millimetre is about 20 pixels at 96 dpi.
            lf.lfHeight = -540;
            lf.lfEscapement = escapement;
            CFont font;
            font.CreateFontIndirect(&lf);
            dc.SelectObject(&font);
            // A transparent background leaves the cell unpainted, so the ink is the glyphs alone.
            dc.SetBkMode(TRANSPARENT);
            const CPoint at = logical(dc, 200, 100);
            dc.TextOut(at.x, at.y, "HHHH");
        }
        const QRect ink = inkBox(image, Qt::white);
        ASSERT_FALSE(ink.isNull());
        if (escapement == 0) {
            EXPECT_GE(ink.left(), 200);
            EXPECT_GE(ink.top(), 100);
            // The ink starts at most 6 pixels below the point, the space above the capitals within
            // the cell.
            EXPECT_LE(ink.top(), 106);
            EXPECT_GT(ink.width(), ink.height());
        } else {
            // Turned, the glyphs end within 6 pixels left of x 200 and start at or below row 100.
            EXPECT_LE(ink.right(), 200);
            EXPECT_GE(ink.right(), 194);
            EXPECT_GE(ink.top(), 100);
            EXPECT_GT(ink.height(), ink.width());
        }
    }
}

TEST(Surface, OnlyAnOpaqueBackgroundFillsTheTextCell)
{
    for (int mode : {OPAQUE, TRANSPARENT}) {
        SCOPED_TRACE(mode);
        QImage image = canvas(Qt::black);
        CSize extent;
        {
            QPainter painter(&image);
            CDC dc(&painter, CDC::PaintDeviceExtents(&image));
            // A new surface starts OPAQUE, which SetBkMode returns as the previous mode.
            EXPECT_EQ(dc.SetBkMode(mode), OPAQUE);
            // In MM_TEXT the cell's top-left is pixel (10, 20); an opaque background paints the
            // cell over the black canvas.
            dc.TextOut(10, 20, "Time", 4);
            extent = dc.GetTextExtent("Time", 4);
        }
        const QRect white = inkBox(image, Qt::black);
        // The painted cell must match the size GetTextExtent reports, pixel for pixel.
        if (mode == OPAQUE)
            EXPECT_EQ(white, QRect(10, 20, extent.cx, extent.cy));
        else
            EXPECT_TRUE(white.isNull()); // black text on black
    }
}

// Positions far outside any window, up to the whole int range, must neither hang nor
// overflow; what lies in the window is still drawn where it belongs.
TEST(Surface, HugeCoordinatesAreDrawnSafely)
{
    for (int mode : {MM_TEXT, MM_HIMETRIC}) {
        SCOPED_TRACE(mode);
        QImage image = canvas();
        {
            QPainter painter(&image);
            CDC dc(&painter, CDC::PaintDeviceExtents(&image));
            dc.SetMapMode(mode);
            // The clip corners are the int limits, given in swapped order.
            dc.IntersectClipRect(INT_MIN, INT_MAX, INT_MAX, INT_MIN);
            CPen huge;
            // A pen width of INT_MAX and a font height and escapement of INT_MIN put the limits
            // into widths and rotation as well as positions.
            huge.CreatePen(PS_SOLID, INT_MAX, RGB(0, 0, 0));
            CPen *old = dc.SelectObject(&huge);
            LOGFONT lf {};
            lf.lfHeight = INT_MIN;
            lf.lfEscapement = INT_MIN;
            CFont hugeFont;
            hugeFont.CreateFontIndirect(&lf);
            CFont *oldFont = dc.SelectObject(&hugeFont);
            // Every ordered pair from these five values is tried, 25 in all, as line ends, shape
            // corners and text positions.
            const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, INT_MAX};
            for (int a : extremes) {
                for (int b : extremes) {
                    dc.MoveTo(a, b);
                    dc.LineTo(b, a);
                    dc.Ellipse(a, b, b, a);
                    dc.Rectangle(a, a, b, b);
                    dc.TextOut(a, b, "1e+100");
                    dc.GetTextExtent("1e+100");
                }
            }
            dc.SelectObject(oldFont);
            dc.SelectObject(old);
            dc.SelectClipRgn(nullptr);
            // Everything drawn so far is wiped; only the line below is measured.
            image.fill(Qt::white);
            // A line from one end of the int range to the other crosses the whole window.
            const CPoint mid = logical(dc, 0, 150);
            // The y of device row 150 comes from logical(), so the line lands on that row in
            // either mapping mode.
            dc.MoveTo(INT_MIN, mid.y);
            dc.LineTo(INT_MAX, mid.y);
        }
        // The default pen is one pixel wide, so the ink is row 150 across all 400 columns.
        EXPECT_EQ(inkBox(image, Qt::white), QRect(0, 150, 400, 1));
    }
}

} // namespace
