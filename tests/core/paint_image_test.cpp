// The whole paint (four lines, 100 points of all twelve symbols, the parameter table, both
// axes) rendered into images and compared pixel for pixel with reference images kept in the
// test data, on a screen surface and on a printer surface. Faster drawing must not move a
// pixel.
//
// To look at a failure or to renew the references after a deliberate change of the picture,
// set VELKONAR_PAINT_IMAGE_DIR to a folder: every run writes the images it rendered there.

#include "plot_fixture.h"
#include "support/pixel_difference.h"
#include "support/plot_scene.h"

#include "gridkit/celldatamap.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

namespace {

constexpr int kDotsPerMeterAt150Dpi = 5906;

struct PaintCase
{
    const char *name; // reference ":/plot/<name>.png"
    QSize pixels;
    bool printing;
};

// A 96 dpi screen of 1280 x 800 with the view filling it, and an A3 page in landscape at 150 dpi,
// where the printing pens are 3 pixels wide and the conversion-axis title stands well inside the
// page.
const PaintCase kCases[] = {
    {"paint_screen_1280x800", QSize(1280, 800), false},
    {"paint_printer_a3_landscape_150dpi", QSize(2480, 1754), true},
};

class PaintImageTest : public PlotViewTest
{
protected:
    void SetUp() override { PlotViewTest::SetUp(); }
    void TearDown() override
    {
        g_pPointsData = nullptr; // the cells go with the test
        for (XYPOINTREC &point : g_points)
            point = XYPOINTREC {0.0, 0, 0};
        PlotViewTest::TearDown();
    }

    // The last of three paints: the second marks the rows in use, so that the table's sums
    // are those of the points.
    QImage Render(const PaintCase &c)
    {
        QImage image(c.pixels, QImage::Format_RGB32);
        if (c.printing) {
            image.setDotsPerMeterX(kDotsPerMeterAt150Dpi);
            image.setDotsPerMeterY(kDotsPerMeterAt150Dpi);
        } else {
            ResizeClient(c.pixels.width(), c.pixels.height());
        }
        const DeviceExtents screen {{c.pixels.width(), c.pixels.height()}, {33867, 21167}};
        // The first paint makes the dialog and its points grid, which take over the points'
        // records and data source; the scene is set up after it.
        for (int pass = 0; pass < 3; ++pass) {
            if (pass == 1) {
                ShowFourLines();
                FillHundredPoints(cells);
            }
            image.fill(Qt::white);
            QPainter painter(&image);
            CDC dc(&painter, c.printing ? CDC::PaintDeviceExtents(&image) : screen, c.printing);
            view->OnDraw(&dc);
        }
        return image;
    }

    CCellDataMap cells;
};

TEST_F(PaintImageTest, PaintMatchesItsReferencePixelForPixel)
{
    const QString outDir = qEnvironmentVariable("VELKONAR_PAINT_IMAGE_DIR");
    for (const PaintCase &c : kCases) {
        SCOPED_TRACE(c.name);
        const QImage image = Render(c);
        if (!outDir.isEmpty())
            image.save(QDir(outDir).filePath(QLatin1String(c.name) + QLatin1String(".png")));
        const QImage reference = QImage(QStringLiteral(":/plot/%1.png").arg(QLatin1String(c.name)))
                                     .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(reference.size(), image.size());
        if (reference.size() == image.size()) {
            EXPECT_EQ(CountDifferingPixels(image, reference), 0);
        }
    }
}

} // namespace
