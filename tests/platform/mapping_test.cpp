#include "platform/mapping.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A 96 dpi screen of 1920 x 1080 pixels: 50800 x 28575 hundredths of a millimetre.
const DeviceExtents kScreen {CSize(1920, 1080), CSize(50800, 28575)};

TEST(ScaleRounded, RoundsHalvesAwayFromZeroAndSaturates)
{
    struct Case
    {
        LONG a, b, c, expected;
    };
    const Case cases[] = {
        {1, 1, 2, 1}, // 0.5
        {-1, 1, 2, -1}, // -0.5
        {3, 1, 2, 2}, // 1.5
        {-3, 1, 2, -2}, {1, 3, -2, -2}, // -1.5 through a negative divisor
        {1, 1, 3, 0}, {2, 1, 3, 1}, {-2, 1, 3, -1}, {5, 7, 0, 0}, // no divisor: 0, never a trap
        {INT_MAX, INT_MAX, 1, INT_MAX}, {INT_MIN, INT_MAX, 1, INT_MIN}, {INT_MIN, -1, 1, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX, 1920, 50800, 81164736}, // 64-bit intermediate
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b << " / " << c.c);
        EXPECT_EQ(ScaleRounded(c.a, c.b, c.c), c.expected);
    }
}

TEST(Mapping, HimetricTurnsTheYAxisOverWithANegativeViewportHeight)
{
    Mapping m;
    m.setMode(MM_HIMETRIC, kScreen);
    EXPECT_EQ(m.mode(), MM_HIMETRIC);
    EXPECT_EQ(m.windowExt(), CSize(50800, 28575));
    EXPECT_EQ(m.viewportExt(), CSize(1920, -1080));
    // One inch is 2540 units and 96 pixels; upward in logical units is downward on the device.
    EXPECT_EQ(m.toDevice(POINT {2540, -2540}), (POINT {96, 96}));
    EXPECT_EQ(m.toDevice(POINT {2540, 2540}), (POINT {96, -96}));
    EXPECT_EQ(m.toLogical(POINT {1920, 1080}), (POINT {50800, -28575}));
    EXPECT_EQ(m.lengthToDeviceY(540), 20); // 20.41 pixels
    EXPECT_EQ(m.lengthToLogicalX(1), 26); // 26.46 units
}

TEST(Mapping, DeviceToLogicalToDeviceIsExact)
{
    Mapping m;
    m.setMode(MM_HIMETRIC, kScreen);
    for (LONG x : {-100000, -1921, -1, 0, 1, 7, 959, 1919, 1920, 100000}) {
        for (LONG y : {-50000, -1, 0, 1, 539, 1079, 50000}) {
            const POINT device {x, y};
            EXPECT_EQ(m.toDevice(m.toLogical(device)), device) << x << ", " << y;
        }
    }
}

TEST(Mapping, TextModeIsOneToOneAndUnusableExtentsFallBackToIt)
{
    Mapping m;
    m.setMode(MM_TEXT, kScreen);
    EXPECT_EQ(m.toDevice(POINT {INT_MIN, INT_MAX}), (POINT {INT_MIN, INT_MAX}));
    m.setMode(MM_HIMETRIC, DeviceExtents {CSize(0, 1080), CSize(50800, 28575)});
    EXPECT_EQ(m.mode(), MM_TEXT);
    EXPECT_EQ(m.windowExt(), CSize(1, 1));
}

TEST(Mapping, ExtremeCoordinatesSaturateInsteadOfOverflowing)
{
    Mapping m;
    // 25 logical units per pixel the other way round: one unit is 40 pixels.
    m.setMode(MM_HIMETRIC, DeviceExtents {CSize(4000, 3000), CSize(100, 75)});
    EXPECT_EQ(m.toDevice(POINT {INT_MAX, INT_MIN}), (POINT {INT_MAX, INT_MAX}));
    EXPECT_EQ(m.toDevice(POINT {INT_MIN, INT_MAX}), (POINT {INT_MIN, INT_MIN}));
    EXPECT_EQ(m.lengthToDeviceX(INT_MAX), INT_MAX);
}

} // namespace
