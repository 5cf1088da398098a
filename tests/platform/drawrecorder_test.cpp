#include "platform/dc.h"
#include "platform/drawrecorder.h"
#include "platform/pen.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Without a painter the surface only records: every operation in order, in the logical
// units it was given, with the pen selected at the time.
TEST(DrawRecorder, RecordsEveryPrimitiveInLogicalUnitsWithoutAPainter)
{
    CDC dc(nullptr, DeviceExtents {CSize(4000, 3000), CSize(100000, 75000)}, true);
    dc.SetMapMode(MM_HIMETRIC);
    DrawRecorder rec;
    dc.AttachRecorder(&rec);
    CPen green;
    green.CreatePen(PS_SOLID, 50, RGB(0, 128, 0));
    CPen *old = dc.SelectObject(&green);
    dc.MoveTo(1000, -2000);
    dc.LineTo(1500, -2600);
    dc.LineTo(1500, -2600);
    dc.Ellipse(10, -10, 295, -295);
    dc.SelectObject(old);
    dc.Rectangle(-5, 7, 9, -11);
    dc.IntersectClipRect(0, 0, 30000, -20000);
    dc.SelectClipRgn(nullptr);

    const std::vector<DrawOp> &ops = rec.ops();
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].kind, DrawOp::Line);
    EXPECT_EQ(ops[0].from, CPoint(1000, -2000));
    EXPECT_EQ(ops[0].to, CPoint(1500, -2600));
    EXPECT_EQ(ops[1].from, ops[1].to); // a line of no length is still an operation
    EXPECT_EQ(ops[2].kind, DrawOp::Ellipse);
    EXPECT_EQ(ops[2].box, CRect(10, -10, 295, -295));
    EXPECT_EQ(ops[2].pen.width, 50);
    EXPECT_EQ(ops[2].pen.color, RGB(0, 128, 0));
    EXPECT_EQ(ops[3].kind, DrawOp::Rectangle);
    EXPECT_EQ(ops[3].pen.width, 0);
    EXPECT_EQ(ops[4].kind, DrawOp::IntersectClip);
    EXPECT_EQ(ops[4].box, CRect(0, 0, 30000, -20000));
    EXPECT_EQ(ops[5].kind, DrawOp::ClearClip);
    EXPECT_EQ(rec.ofKind(DrawOp::Line).size(), 2u);

    std::ostringstream text;
    text << ops[0];
    EXPECT_EQ(text.str(), "Line (1000, -2000) -> (1500, -2600) pen 50 #8000");

    rec.clear();
    dc.AttachRecorder(nullptr);
    dc.LineTo(0, 0);
    EXPECT_TRUE(rec.ops().empty());
}

} // namespace
