/*
 * Tests how a CFont selected into a CDC turns LOGFONT heights into Qt pixel sizes through the
 * mapping mode and the surface extents. It also checks that metrics, text extents and recorded
 * text come back in logical units. kSurface maps 100000 logical units onto 4000 pixels across and
 * 75000 onto 3000 down, so one pixel is 25 units on both axes under MM_HIMETRIC. The font is
 * resized whenever the mapping changes while it is selected.
 */
#include "platform/dc.h"
#include "platform/drawrecorder.h"
#include "platform/font.h"

#include <QFontInfo>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// 25 logical units per device pixel on both axes, as on paper.
const DeviceExtents kSurface {CSize(4000, 3000), CSize(100000, 75000)};

// The LOGFONT starts zeroed, and at most LF_FACESIZE - 1 characters are copied, so the face name
// always ends in a zero. Escapement is in tenths of a degree.
LOGFONT logFont(const char *face, LONG height, LONG escapement = 0)
{
    LOGFONT lf {};
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    lf.lfHeight = height;
    lf.lfEscapement = escapement;
    return lf;
}

TEST(Font, ANegativeHeightIsTheCharacterHeightInLogicalUnitsOfTheSurface)
{
    struct Case
    {
        LONG height;
        int pixels;
    };
    // Each height is divided by 25 units per pixel and rounded, with a minimum of one pixel: 540 /
    // 25 = 21.6 gives 22, 630 / 25 = 25.2 gives 25, 360 / 25 = 14.4 gives 14, and 12 / 25 = 0.48
    // rounds to 0 but is raised to 1.
    const Case cases[] = {{-540, 22}, {-630, 25}, {-360, 14}, {-12, 1}, {-1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height);
        CFont font;
        const LOGFONT lf = logFont("Times New Roman", c.height);
        ASSERT_EQ(font.CreateFontIndirect(&lf), TRUE);
        CDC dc(nullptr, kSurface);
        dc.SetMapMode(MM_HIMETRIC);
        dc.SelectObject(&font);
        EXPECT_EQ(dc.qtFont().pixelSize(), c.pixels);
    }
}

TEST(Font, IsResizedWhenTheMappingChangesUnderIt)
{
    CFont font;
    const LOGFONT lf = logFont("Arial", -540);
    font.CreateFontIndirect(&lf);
    CDC dc(nullptr, kSurface);
    dc.SelectObject(&font);
    // MM_TEXT is the default mapping, with one logical unit per pixel, so -540 asks for 540
    // pixels.
    EXPECT_EQ(dc.qtFont().pixelSize(), 540); // MM_TEXT: units are pixels
    const double large = dc.GetTextExtent("Fractional").cx;
    dc.SetMapMode(MM_HIMETRIC);
    EXPECT_EQ(dc.qtFont().pixelSize(), 22);
    // Measured anew at the new size, not taken from the widths the font kept at the old one.
    const double small = dc.GetTextExtent("Fractional").cx / 25.0;
    EXPECT_NEAR(small, large * 22 / 540, 3);
}

TEST(Font, MetricsAndExtentsAreInLogicalUnits)
{
    CFont font;
    const LOGFONT lf = logFont("Times New Roman", -540);
    font.CreateFontIndirect(&lf);
    CDC dc(nullptr, kSurface);
    dc.SetMapMode(MM_HIMETRIC);
    dc.SelectObject(&font);

    TEXTMETRIC tm {};
    ASSERT_EQ(dc.GetTextMetrics(&tm), TRUE);
    // The character height without internal leading is the 22 pixels asked for.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 22 * 25);
    // Metrics are whole pixels scaled up, so the height is a multiple of 25.
    EXPECT_EQ(tm.tmHeight % 25, 0);
    EXPECT_GE(tm.tmExternalLeading, 0);
    EXPECT_GT(tm.tmAscent, tm.tmDescent);

    const CSize one = dc.GetTextExtent("1.0");
    const CSize two = dc.GetTextExtent("1.01.0", 6);
    EXPECT_EQ(one.cy, tm.tmHeight); // positive although y grows upward
    EXPECT_GT(one.cx, 0);
    // The tolerance of 25 units is one pixel.
    EXPECT_NEAR(two.cx, 2 * one.cx, 25); // advances are summed unrounded
    // A count of 0 measures no characters, but the height is still one line.
    EXPECT_EQ(dc.GetTextExtent("1.0", 0), CSize(0, tm.tmHeight));
}

TEST(Font, APositiveHeightIsTheCellHeight)
{
    CFont font;
    const LOGFONT lf = logFont("Times New Roman", 540);
    font.CreateFontIndirect(&lf);
    CDC dc(nullptr, kSurface);
    dc.SetMapMode(MM_HIMETRIC);
    dc.SelectObject(&font);
    TEXTMETRIC tm {};
    dc.GetTextMetrics(&tm);
    // A positive height sets the cell height including internal leading, which here comes out as
    // 540 units within one pixel.
    EXPECT_NEAR(tm.tmHeight, 540, 25); // within a pixel
    EXPECT_GT(tm.tmInternalLeading, 0);
}

TEST(Font, FacesAreRequestedByNameAndSubstituted)
{
    for (const char *face : {"Times New Roman", "Arial", "MS Sans Serif"}) {
        SCOPED_TRACE(face);
        CFont font;
        const LOGFONT lf = logFont(face, -360);
        font.CreateFontIndirect(&lf);
        CDC dc(nullptr, kSurface);
        dc.SetMapMode(MM_HIMETRIC);
        dc.SelectObject(&font);
        EXPECT_FALSE(QFontInfo(dc.qtFont()).family().isEmpty());
        EXPECT_GT(dc.GetTextExtent("Time").cx, 0);
    }
}

TEST(Font, SelectionReturnsThePreviousFontAndTextIsRecordedWithIt)
{
    CFont upright, turned;
    const LOGFONT a = logFont("Times New Roman", -540);
    const LOGFONT b = logFont("Times New Roman", -540, -900);
    upright.CreateFontIndirect(&a);
    turned.CreateFontIndirect(&b);
    CDC dc(nullptr, kSurface);
    dc.SetMapMode(MM_HIMETRIC);
    DrawRecorder rec;
    dc.AttachRecorder(&rec);

    // The font that was selected before is returned and restored at the end; the test requires it
    // to be non-null.
    CFont *original = dc.SelectObject(&upright);
    ASSERT_NE(original, nullptr);
    dc.TextOut(100, -200, "0.0");
    EXPECT_EQ(dc.SelectObject(&turned), &upright);
    dc.TextOut(-300, -400, "Fractional Converesion");
    EXPECT_EQ(dc.SelectObject(original), &turned);

    const auto texts = rec.ofKind(DrawOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].at, CPoint(100, -200));
    EXPECT_EQ(texts[0].text, "0.0");
    EXPECT_EQ(texts[0].font.face, "Times New Roman");
    // Recorded text carries the LOGFONT values, not the pixel size derived from them.
    EXPECT_EQ(texts[0].font.height, -540);
    EXPECT_EQ(texts[0].font.escapement, 0);
    EXPECT_EQ(texts[1].text, "Fractional Converesion");
    EXPECT_EQ(texts[1].font.escapement, -900);
    // The extent runs along the baseline, whatever the turn.
    EXPECT_GT(texts[1].extent.cx, texts[1].extent.cy);
}

} // namespace
