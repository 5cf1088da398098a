/*
 * Checks CBitmap loading by resource id: id 900 gives a 3 x 2 image, red at its top-left and blue
 * at its top-right, with a handle, image and pixmap until DeleteObject empties all of them. An id
 * with no resource fails and leaves the bitmap with neither handle nor image.
 */
#include "platform/bitmap.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

TEST(Bitmap, LoadsTheXpmOfItsResourceIdAndReleasesIt)
{
    CBitmap bitmap;
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    ASSERT_EQ(bitmap.LoadBitmap(900), TRUE);
    EXPECT_NE(bitmap.GetSafeHandle(), nullptr);
    ASSERT_EQ(bitmap.image().size(), QSize(3, 2));
    EXPECT_EQ(QColor(bitmap.image().pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(bitmap.image().pixel(2, 0)), QColor(0, 0, 255));
    EXPECT_EQ(bitmap.pixmap().size(), QSize(3, 2));

    EXPECT_EQ(bitmap.DeleteObject(), TRUE);
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    EXPECT_TRUE(bitmap.image().isNull());
    // A second delete on the emptied bitmap reports FALSE.
    EXPECT_EQ(bitmap.DeleteObject(), FALSE);
}

TEST(Bitmap, AMissingResourceFailsAndLeavesTheBitmapEmpty)
{
    CBitmap bitmap;
    EXPECT_EQ(bitmap.LoadBitmap(65000), FALSE);
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    EXPECT_TRUE(bitmap.image().isNull());
}

} // namespace
