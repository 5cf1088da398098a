#pragma once
// A plot view with a window of a chosen client size, painted on surfaces that record what is
// drawn in logical units, with the parameter store and the globals reset for every test.

#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/dc.h"
#include "platform/drawrecorder.h"
#include "plot/VelkonarView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A display of 1920 x 1080 pixels and 508 x 285.75 mm: 26 logical units per pixel
// (50800 / 1920 truncated) and ticks of 338 units (50800 / 150).
inline const DeviceExtents kScreen {{1920, 1080}, {50800, 28575}};

// The store's starting values, all other globals zero.
void ResetPlotState();

class PlotViewTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void ResizeClient(int width, int height);
    // One paint on a new screen surface; the recorder holds what it drew.
    void Paint();
    // A screen surface on which the view has painted once, with the recorder cleared, so a
    // test can call one drawing routine on the paint's layout.
    std::unique_ptr<CDC> LaidOutSurface();

    std::vector<DrawOp> Lines() const { return rec.ofKind(DrawOp::Line); }
    // Texts drawn in a font of this height and escapement.
    std::vector<DrawOp> Texts(LONG height, LONG escapement = 0) const;
    // Lines drawn in a pen of this colour.
    std::vector<DrawOp> LinesOfColor(COLORREF color) const;

    CVelkonarView *view = nullptr;
    DrawRecorder rec;
};
