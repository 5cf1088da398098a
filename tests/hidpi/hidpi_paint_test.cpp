// The plot painted on a desktop scaled to 200 %: the offscreen platform's screen of 2560 x 1600
// device pixels at 96 dpi per logical pixel, with a device-pixel ratio of 2 (QT_SCALE_FACTOR).
// The program paints in the screen's 1280 x 800 logical pixels and the device doubles them;
// its texts must grow with the scale as its lines do, standing at the size of their fonts.

#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/dc.h"
#include "platform/drawrecorder.h"
#include "plot/VelkonarView.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Set before the test program makes its application.
const bool kScaledScreen = qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELKONAR_HIDPI_SCREEN)
    && qputenv("QT_SCALE_FACTOR", "2");

// The same screen unscaled: 1280 x 800 pixels at 96 dpi.
const DeviceExtents kScreen96Dpi {{1280, 800}, {33867, 21167}};

QRect InkBox(const QImage &image, const QRect &area)
{
    QRect ink;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(HighDensityScreen, TextsStandAtTheirSizeAsLinesDo)
{
    ASSERT_TRUE(kScaledScreen);
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->devicePixelRatio(), 2.0);
    ASSERT_EQ(screen->size(), QSize(1280, 800));

    auto *view = static_cast<CVelkonarView *>(RUNTIME_CLASS(CVelkonarView)->CreateObject());
    ASSERT_TRUE(view->Create(nullptr, "", WS_POPUP, CRect(0, 0, 1280, 800), nullptr, 0));
    view->ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->GetWidget()));
    // The view's own paint, as the screen has it: 2560 x 1600 device pixels.
    const QImage scaled = view->GetWidget()->grab().toImage();
    ASSERT_EQ(scaled.size(), QSize(2560, 1600));

    // The same view on an unscaled 96 dpi screen of the same logical size.
    QImage single(1280, 800, QImage::Format_RGB32);
    single.fill(Qt::white);
    DrawRecorder rec;
    {
        QPainter painter(&single);
        CDC dc(&painter, kScreen96Dpi);
        dc.AttachRecorder(&rec);
        view->OnDraw(&dc);
    }

    Mapping mapping;
    mapping.setMode(MM_HIMETRIC, kScreen96Dpi);
    int texts = 0;
    for (const DrawOp &op : rec.ofKind(DrawOp::Text)) {
        if (op.font.escapement != 0 || op.text.empty())
            continue;
        SCOPED_TRACE(op.text);
        const POINT at = mapping.toDevice(op.at);
        const QRect cell(at.x, at.y, mapping.lengthToDeviceX(op.extent.cx),
            mapping.lengthToDeviceY(op.extent.cy));
        const QRect area = cell.adjusted(-2, -2, 2, 2); // the texts stand further apart
        const QRect ink1 = InkBox(single, area);
        const QRect ink2 = InkBox(scaled, QRect(area.topLeft() * 2, area.size() * 2));
        ASSERT_FALSE(ink1.isEmpty());
        // Glyphs hinted at twice the size may come out a pixel or two off double.
        EXPECT_NEAR(ink2.height(), 2 * ink1.height(), 4);
        EXPECT_NEAR(ink2.width(), 2 * ink1.width(), 4);
        ++texts;
    }
    EXPECT_GT(texts, 20); // the labels of both axes, the time title and the table
    view->DestroyWindow();
    if (g_paramBox.GetSafeHwnd())
        g_paramBox.DestroyWindow();
}

} // namespace
