/*
 * Tests selecting pens and fonts into a CDC, and what happens when a pen is released while it is
 * still selected. Each test builds a windowless CDC over kSurface, and some attach a DrawRecorder
 * so that lines and release faults can be looked up by kind. A surface's
 * releasedWhileSelectedCount counts faults on that surface only.
 * CGdiObject::ReleasedWhileSelectedCount counts them for the whole process, so tests read it first
 * and compare against that starting value.
 */
#include "platform/dc.h"
#include "platform/drawrecorder.h"
#include "platform/font.h"
#include "platform/pen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One surface size shared by every test; no test checks its numbers.
const DeviceExtents kSurface {CSize(4000, 3000), CSize(100000, 75000)};

TEST(PenSelection, ReturnsThePreviousPenStartingWithTheSurfacesBlackHairline)
{
    CDC dc(nullptr, kSurface);
    CPen red, blue, notCreated;
    ASSERT_EQ(red.CreatePen(PS_SOLID, 50, RGB(255, 0, 0)), TRUE);
    ASSERT_EQ(blue.CreatePen(PS_SOLID, 100, RGB(0, 0, 255)), TRUE);

    // The first selection returns the surface's own pen, a black pen of width 0, and the test
    // selects it again at the end.
    CPen *original = dc.SelectObject(&red);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->width(), 0);
    EXPECT_EQ(original->color(), RGB(0, 0, 0));
    EXPECT_EQ(dc.SelectObject(&blue), &red);
    // A pen that was never created is refused with nullptr and blue stays selected, which the
    // final SelectObject confirms by returning &blue.
    EXPECT_EQ(dc.SelectObject(&notCreated), nullptr); // refused, blue stays
    // The cast picks the CPen overload of SelectObject for a null argument.
    EXPECT_EQ(dc.SelectObject(static_cast<CPen *>(nullptr)), nullptr);
    EXPECT_EQ(dc.SelectObject(original), &blue);
    // No pen was released while selected, because the surface's own pen is back in place before
    // red and blue go out of scope.
    EXPECT_EQ(dc.releasedWhileSelectedCount(), 0);
}

TEST(PenSelection, CreatingTwiceFailsAndKeepsTheFirstPen)
{
    CPen pen;
    ASSERT_EQ(pen.CreatePen(PS_SOLID, 50, RGB(1, 2, 3)), TRUE);
    // A second CreatePen on a live pen returns FALSE, and the width stays at the first call's 50.
    EXPECT_EQ(pen.CreatePen(PS_SOLID, 70, RGB(4, 5, 6)), FALSE);
    EXPECT_EQ(pen.width(), 50);
}

TEST(PenRelease, AfterSelectingAnotherPenInItsPlaceIsNoFault)
{
    // The process-wide count may already be above zero from earlier tests, so only its change is
    // checked.
    const int faultsBefore = CGdiObject::ReleasedWhileSelectedCount();
    CDC dc(nullptr, kSurface);
    DrawRecorder rec;
    dc.AttachRecorder(&rec);
    {
        CPen pen;
        pen.CreatePen(PS_SOLID, 50, RGB(255, 0, 0));
        CPen *old = dc.SelectObject(&pen);
        dc.LineTo(10, 10);
        // Putting the old pen back before the scope ends is what makes the release clean.
        dc.SelectObject(old);
    } // released here, no longer selected
    EXPECT_EQ(dc.releasedWhileSelectedCount(), 0);
    EXPECT_EQ(CGdiObject::ReleasedWhileSelectedCount(), faultsBefore);
    EXPECT_TRUE(rec.ofKind(DrawOp::ReleasedWhileSelected).empty());
}

// Releasing a selected pen, by DeleteObject or by its destructor, is recorded, and the
// surface draws on with its own pen rather than with the released one.
TEST(PenRelease, WhileStillSelectedIsRecordedAndTheSurfaceFallsBackToItsOwnPen)
{
    // Both ways of releasing go through the same checks.
    for (bool byDestructor : {false, true}) {
        SCOPED_TRACE(byDestructor ? "destructor" : "DeleteObject");
        const int faultsBefore = CGdiObject::ReleasedWhileSelectedCount();
        CDC dc(nullptr, kSurface);
        DrawRecorder rec;
        dc.AttachRecorder(&rec);
        auto pen = std::make_unique<CPen>();
        pen->CreatePen(PS_SOLID, 75, RGB(0, 128, 0));
        dc.SelectObject(pen.get());
        if (byDestructor)
            pen.reset();
        else
            EXPECT_EQ(pen->DeleteObject(), TRUE);
        // Drawing after the release shows which pen the surface falls back to: the recorded line
        // has width 0, not 75.
        dc.LineTo(5, 5);

        EXPECT_EQ(dc.releasedWhileSelectedCount(), 1);
        EXPECT_EQ(CGdiObject::ReleasedWhileSelectedCount(), faultsBefore + 1);
        const auto faults = rec.ofKind(DrawOp::ReleasedWhileSelected);
        ASSERT_EQ(faults.size(), 1u);
        // The fault record keeps the released pen's values, width 75 and green, so a fault can be
        // traced to its pen.
        EXPECT_EQ(faults[0].pen.width, 75);
        EXPECT_EQ(faults[0].pen.color, RGB(0, 128, 0));
        const auto lines = rec.ofKind(DrawOp::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].pen.width, 0);
    }
}

TEST(PenRelease, ASurfaceThatEndsFirstLeavesNoSelectionBehind)
{
    const int faultsBefore = CGdiObject::ReleasedWhileSelectedCount();
    CPen pen;
    CFont font;
    pen.CreatePen(PS_SOLID, 50, RGB(0, 0, 0));
    LOGFONT lf {};
    font.CreateFontIndirect(&lf);
    {
        CDC dc(nullptr, kSurface);
        // The surface ends with the pen and font still selected, so deleting them afterwards must
        // not count as a fault.
        dc.SelectObject(&pen);
        dc.SelectObject(&font);
    }
    EXPECT_EQ(pen.DeleteObject(), TRUE);
    EXPECT_EQ(font.DeleteObject(), TRUE);
    EXPECT_EQ(CGdiObject::ReleasedWhileSelectedCount(), faultsBefore);
}

} // namespace
