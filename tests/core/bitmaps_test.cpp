/*
 * Checks the bitmaps and icons built in as Qt resources by loading XPM images by folder and number
 * and probing their sizes and chosen pixels. Point symbols are looked up through SymbolBitmapId
 * and SymbolShapeOf, so the test follows the same index-to-resource mapping as the program, while
 * swatches, the toolbar strip and icons are named by number. A resource that fails to load gives a
 * null image of size 0 x 0, which fails the size assertion and ends the test before any pixel is
 * read.
 */
#include "params/PointSymbols.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>

namespace {

QImage LoadResource(const char *folder, int id)
{
    // For folder "bitmaps" and id 136 the path is ":/res/bitmaps/136.xpm".
    return QImage(QStringLiteral(":/res/%1/%2.xpm").arg(QLatin1String(folder)).arg(id));
}

QRgb Rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

// Point-symbol bitmaps: 16 x 16, white corners, the symbol's colour on its stroke.
TEST(ResourceBitmaps, SymbolsHaveTheirShapeAndColour)
{
    // Indices 3 and 4 use the darker blue (0, 0, 204) and index 5 the full blue; the swatches and
    // the grid test rely on these exact values.
    const QRgb red = Rgb(255, 0, 0), darkBlue = Rgb(0, 0, 204), blue = Rgb(0, 0, 255);
    const QRgb green = Rgb(0, 153, 0), black = Rgb(0, 0, 0);
    const struct
    {
        int index;
        QRgb colour;
    } symbols[kSymbolCount] = {
        {0, red},
        {1, red},
        {2, red},
        {3, darkBlue},
        {4, darkBlue},
        {5, blue},
        {6, green},
        {7, green},
        {8, green},
        {9, black},
        {10, black},
        {11, black},
    };
    for (const auto &s : symbols) {
        // The resource number comes from the symbol index through the same lookup the program
        // uses.
        const int id = int(SymbolBitmapId(s.index));
        SCOPED_TRACE(id);
        const QImage image = LoadResource("bitmaps", id);
        ASSERT_EQ(image.size(), QSize(16, 16));
        // All four corners are white for every shape, so no stroke reaches the edge of the 16 x 16
        // cell.
        for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
            EXPECT_EQ(image.pixel(corner), Rgb(255, 255, 255));
        // Stroke pixels and the inside of each shape.
        switch (SymbolShapeOf(s.index)) {
        // The cross has stroke pixels near all four corners and a white pixel at (7, 2) between
        // its upper arms.
        case SYMBOL_CROSS:
            EXPECT_EQ(image.pixel(2, 2), s.colour);
            EXPECT_EQ(image.pixel(13, 2), s.colour);
            EXPECT_EQ(image.pixel(2, 13), s.colour);
            EXPECT_EQ(image.pixel(13, 13), s.colour);
            EXPECT_EQ(image.pixel(7, 2), Rgb(255, 255, 255));
            break;
        // Column 8 is coloured on rows 2 and 14 but white on rows 1, 8 and 15, so the ring is one
        // pixel in from each edge and hollow inside.
        case SYMBOL_CIRCLE:
            EXPECT_EQ(image.pixel(8, 2), s.colour);
            EXPECT_EQ(image.pixel(8, 14), s.colour);
            EXPECT_EQ(image.pixel(2, 8), s.colour);
            EXPECT_EQ(image.pixel(8, 8), Rgb(255, 255, 255));
            EXPECT_EQ(image.pixel(8, 1), Rgb(255, 255, 255));
            EXPECT_EQ(image.pixel(8, 15), Rgb(255, 255, 255));
            break;
        // (3, 8) coloured and (4, 8) white put the inner edge of the square's left side between
        // columns 3 and 4.
        case SYMBOL_SQUARE:
            EXPECT_EQ(image.pixel(2, 2), s.colour);
            EXPECT_EQ(image.pixel(13, 13), s.colour);
            EXPECT_EQ(image.pixel(3, 8), s.colour);
            EXPECT_EQ(image.pixel(4, 8), Rgb(255, 255, 255));
            EXPECT_EQ(image.pixel(1, 8), Rgb(255, 255, 255));
            break;
        }
    }
}

// Each swatch must be a uniform 48 x 8 bar. The ASSERT in the inner loop ends the whole test at
// the first wrong pixel, with its x and y in the message.
TEST(ResourceBitmaps, SwatchesAreSolidBars)
{
    const struct
    {
        int id;
        QRgb colour;
    } swatches[] = {
        {136, Rgb(255, 0, 0)}, {134, Rgb(0, 0, 255)}, {133, Rgb(0, 128, 0)}, {135, Rgb(0, 0, 0)}};
    for (const auto &s : swatches) {
        SCOPED_TRACE(s.id);
        const QImage image = LoadResource("bitmaps", s.id);
        ASSERT_EQ(image.size(), QSize(48, 8));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 48; ++x)
                ASSERT_EQ(image.pixel(x, y), s.colour) << x << "," << y;
    }
}

// 18 images of 24 x 24 in toolbar order: up arrow, label, down arrow for each group.
TEST(ResourceBitmaps, ToolbarStripHoldsArrowsAndLabels)
{
    const QImage strip = LoadResource("bitmaps", 128);
    // 18 buttons of 24 pixels give a strip 432 wide.
    ASSERT_EQ(strip.size(), QSize(432, 24));
    QSet<QRgb> colours;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 432; ++x)
            colours.insert(strip.pixel(x, y));
    // The whole strip may use at most 16 distinct colours.
    EXPECT_LE(colours.size(), 16);

    const QRgb red = Rgb(255, 0, 0), white = Rgb(255, 255, 255), face = Rgb(192, 192, 192);
    for (int button = 0; button < 18; ++button) {
        SCOPED_TRACE(button);
        const QImage image = strip.copy(button * 24, 0, 24, 24);
        // Buttons repeat in threes: index 0 is an up arrow, 1 a label and 2 a down arrow, so
        // button 7 is a label.
        switch (button % 3) {
        // In an up arrow, row 11 of column 6 is red and row 12 below it is white.
        case 0: // up: the head's widest row above the shaft
            EXPECT_EQ(image.pixel(0, 0), face);
            EXPECT_EQ(image.pixel(6, 11), red);
            EXPECT_EQ(image.pixel(6, 12), white);
            break;
        case 1: { // black text on white
            int black = 0;
            for (int y = 0; y < 24; ++y) {
                for (int x = 0; x < 24; ++x) {
                    const QRgb c = image.pixel(x, y);
                    // A label may hold only pure black or white, with more than 20 black pixels,
                    // so a blank image fails.
                    EXPECT_TRUE(c == white || c == Rgb(0, 0, 0));
                    black += c != white;
                }
            }
            EXPECT_GT(black, 20);
            break;
        }
        // A down arrow mirrors the up arrow: row 12 of column 6 is red and row 11 above it is
        // white.
        case 2: // down: the head's widest row below the shaft
            EXPECT_EQ(image.pixel(0, 0), face);
            EXPECT_EQ(image.pixel(6, 12), red);
            EXPECT_EQ(image.pixel(6, 11), white);
            break;
        }
    }
}

TEST(ResourceBitmaps, IconsLoad)
{
    for (const int id : {128, 129}) {
        SCOPED_TRACE(id);
        // Both icons, 128 and 129, must be 32 x 32.
        EXPECT_EQ(LoadResource("icons", id).size(), QSize(32, 32));
    }
}

} // namespace
