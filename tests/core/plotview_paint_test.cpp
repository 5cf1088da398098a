#include "plot_fixture.h"

#include "platform/dlgtemplate.h"
#include "platform/resources.h"

#include "grid/xypairs.h"
#include "gridkit/gwdatasource.h"
#include "params/Conversions.h"
#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/wndclass.h"
#include "plot/LineColors.h"
#include "res/resource.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr LONG kLabelHeight = -540;
constexpr int kUnitsPerPixel = 26;
constexpr int kTick = 338;

// Half the label font's cell height with its external leading, as the paint measures it.
int HalfLabelHeight(const CVelkonarView &view)
{
    CDC dc(nullptr, kScreen);
    dc.SetMapMode(MM_HIMETRIC);
    dc.SelectObject(const_cast<CFont *>(&view.m_fontLabel));
    TEXTMETRIC tm {};
    dc.GetTextMetrics(&tm);
    return (tm.tmHeight + tm.tmExternalLeading) / 2;
}

TEST_F(PlotViewTest, ConstructionLoadsSymbolsMakesFontsAndClearsRepaintRequest)
{
    g_bRepaintPending = 1;
    for (CBitmap &bitmap : g_bmpSymbols)
        bitmap.DeleteObject();
    CObject *created = RUNTIME_CLASS(CVelkonarView)->CreateObject();
    auto *second = static_cast<CVelkonarView *>(created);

    EXPECT_EQ(g_bRepaintPending, 0);
    for (int i = 0; i < kSymbolCount; ++i)
        EXPECT_NE(g_bmpSymbols[i].GetSafeHandle(), nullptr) << "symbol " << i;

    const struct
    {
        const CFont *font;
        LONG height;
        LONG escapement;
    } fonts[] = {
        {&second->m_fontLabel, -540, 0},
        {&second->m_fontLabelRotated, -540, -900},
        {&second->m_fontTitle, -630, 0},
        {&second->m_fontTable, -360, 0},
    };
    for (const auto &f : fonts) {
        ASSERT_NE(f.font->GetSafeHandle(), nullptr);
        const LOGFONT &lf = f.font->logFont();
        EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
        EXPECT_EQ(lf.lfHeight, f.height);
        EXPECT_EQ(lf.lfEscapement, f.escapement);
        EXPECT_EQ(lf.lfOrientation, 0);
        EXPECT_EQ(lf.lfWeight, 0);
        EXPECT_EQ(lf.lfItalic, 0);
    }
    delete second;
    // The symbols belong to the global array and stay loaded.
    EXPECT_NE(g_bmpSymbols[11].GetSafeHandle(), nullptr);
}

TEST_F(PlotViewTest, LaysOutFrameAndTableBandFromTheViewportExtent)
{
    Paint();
    EXPECT_EQ(view->m_nUnitsPerPixel, kUnitsPerPixel);
    EXPECT_EQ(view->m_nTickLength, kTick);
    EXPECT_EQ(CRect(g_rcPlot), CRect(3387, -3572, 23918, -16140));
    EXPECT_EQ(CRect(g_rcTable), CRect(3387, 0, 23918, -3572));
    EXPECT_EQ(g_paramBox.m_pView, view);

    // The frame: one line round from the bottom-left corner, in the black pen.
    const std::vector<DrawOp> lines = Lines();
    ASSERT_GE(lines.size(), 4u);
    const CPoint corners[5]
        = {{3387, -16140}, {3387, -3572}, {23918, -3572}, {23918, -16140}, {3387, -16140}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(lines[i].from, corners[i]);
        EXPECT_EQ(lines[i].to, corners[i + 1]);
        EXPECT_EQ(lines[i].pen.color, kCurveBlack);
    }
}

TEST_F(PlotViewTest, ResizingChangesTheFrameButNotItsMarginsTicksOrPens)
{
    ResizeClient(1400, 900);
    Paint();
    EXPECT_EQ(CRect(g_rcPlot), CRect(3387, -3572, 34502, -21431));
    EXPECT_EQ(view->m_nTickLength, kTick);
    // The red lines are the current curve and the parameter table's red sample.
    for (const DrawOp &op : LinesOfColor(kCurveRed))
        ASSERT_TRUE(op.pen.width == 2 * kUnitsPerPixel || op.pen.width == 4 * kUnitsPerPixel);
}

TEST_F(PlotViewTest, PaintPensAreTwoPixelsWideOnScreenAndHalfAMillimetreOnPaper)
{
    Paint();
    EXPECT_EQ(Lines().front().pen.width, 2 * kUnitsPerPixel); // frame
    EXPECT_EQ(LinesOfColor(kCurveRed).back().pen.width, 2 * kUnitsPerPixel);

    // A 300 dpi landscape letter page: the area is the whole page, whatever the window.
    rec.clear();
    CDC printer(nullptr, DeviceExtents {{3300, 2550}, {27940, 21590}}, true);
    printer.AttachRecorder(&rec);
    view->OnDraw(&printer);
    EXPECT_EQ(view->m_nUnitsPerPixel, 25);
    // The margin of a fifteenth of the width is 0.07 mm short of the conversion axis's title
    // and labels on this page: the frame's left edge moves in by that much.
    EXPECT_EQ(CRect(g_rcPlot), CRect(1870, -2692, 26543, -19795));
    EXPECT_EQ(Lines().front().pen.width, 50);
    EXPECT_EQ(LinesOfColor(kCurveRed).back().pen.width, 50);
}

TEST_F(PlotViewTest, ConversionAxisTicksAndLabelsToTheUnit)
{
    Paint();
    const int L = g_rcPlot.left;
    const int B = g_rcPlot.bottom;
    const double yStep = (g_rcPlot.top - g_rcPlot.bottom) / 10.0;
    const int halfH = HalfLabelHeight(*view);

    const std::vector<DrawOp> lines = Lines();
    const std::vector<DrawOp> labels = Texts(kLabelHeight);
    ASSERT_GE(lines.size(), 15u);
    ASSERT_GE(labels.size(), 11u);
    const char *texts[11]
        = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const int y = B + CConversions::RoundDouble(i * yStep);
        const DrawOp &tick = lines[4 + i];
        EXPECT_EQ(tick.from, CPoint(L, y));
        EXPECT_EQ(tick.to, CPoint(L - kTick, y));
        EXPECT_EQ(tick.pen.width, 2 * kUnitsPerPixel);
        EXPECT_EQ(labels[i].text, texts[i]);
        EXPECT_EQ(labels[i].at, CPoint(L - (3 * kTick) / 2 - labels[i].extent.cx, y + halfH));
    }
    EXPECT_EQ(lines[14].to.y, g_rcPlot.top); // the last tick lies on the frame's top
}

// The title reads top to bottom: it starts half its length above the frame's middle.
TEST_F(PlotViewTest, ConversionAxisTitleStandsLeftOfTheLabelsCentredOnTheFrame)
{
    Paint();
    const std::vector<DrawOp> titles = Texts(kLabelHeight, -900);
    ASSERT_EQ(titles.size(), 1u);
    const DrawOp &title = titles[0];
    EXPECT_EQ(title.text, "Fractional Converesion");

    const int L = g_rcPlot.left;
    const int T = g_rcPlot.top;
    const int B = g_rcPlot.bottom;
    const int w10 = Texts(kLabelHeight)[10].extent.cx;
    const int halfH = HalfLabelHeight(*view);
    // The tops of its characters face the plot, half a label height left of the widest label.
    EXPECT_EQ(
        title.at, CPoint(L - (3 * kTick) / 2 - w10 - halfH, B + (T - B) / 2 + title.extent.cx / 2));
    // Its far end lies as far below the middle as its start lies above.
    const int middle = B + (T - B) / 2;
    EXPECT_LE(std::abs((title.at.y - middle) - (middle - (title.at.y - title.extent.cx))), 1);
}

// The left margin is a share of the display's width in pixels, the texts have fixed sizes in
// millimetres: on a small display of 96 dots per inch the title still fits left of the
// labels, inside the window.
TEST_F(PlotViewTest, ConversionAxisTitleFitsTheMarginOfASmallDisplay)
{
    const DeviceExtents smallScreen {{1280, 1024}, {33867, 27093}};
    rec.clear();
    CDC dc(nullptr, smallScreen);
    dc.AttachRecorder(&rec);
    view->OnDraw(&dc);
    const std::vector<DrawOp> titles = Texts(kLabelHeight, -900);
    ASSERT_EQ(titles.size(), 1u);
    const DrawOp &title = titles[0];
    EXPECT_GE(title.at.x - title.extent.cy, 0) << "the title's characters leave the window";
    EXPECT_LT(title.at.x,
        g_rcPlot.left - (3 * view->m_nTickLength) / 2 - Texts(kLabelHeight)[10].extent.cx);
}

// Where the margin left of the frame is too narrow for the title beside the labels (the narrow
// margin of a portrait page), the frame moves right just far enough: the title keeps its
// place half a label height left of the labels, and its cell, a quarter turn clockwise from
// its top-left corner, starts at the area's left edge. A window lower than the title is long
// moves the title up into the area.
TEST_F(PlotViewTest, ConversionAxisTitleNeverLeavesTheDrawingAreaNorTouchesTheLabels)
{
    struct Case
    {
        const char *name;
        DeviceExtents extents;
        bool printing;
        int clientWidth, clientHeight; // on screen
    } const cases[] = {
        {"portrait A4 page at 300 dpi", {{2480, 3508}, {21000, 29700}}, true, 0, 0},
        {"portrait letter page at 600 dpi", {{5100, 6600}, {21590, 27940}}, true, 0, 0},
        {"window lower than its margins", kScreen, false, 1400, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.printing)
            ResizeClient(c.clientWidth, c.clientHeight);
        rec.clear();
        CDC dc(nullptr, c.extents, c.printing);
        dc.AttachRecorder(&rec);
        view->OnDraw(&dc);
        RECT area {0, 0, c.printing ? c.extents.pixels.cx : c.clientWidth,
            c.printing ? c.extents.pixels.cy : c.clientHeight};
        dc.DPtoLP(&area);
        const std::vector<DrawOp> titles = Texts(kLabelHeight, -900);
        ASSERT_EQ(titles.size(), 1u);
        const DrawOp &title = titles[0];
        EXPECT_GE(title.at.x - title.extent.cy, area.left);
        EXPECT_LE(title.at.y, area.top);
        EXPECT_GE(title.at.y - title.extent.cx, area.bottom);
        // The label "0.0" stands half a label height above the frame's bottom.
        const int B = g_rcPlot.bottom;
        const std::vector<DrawOp> labels = Texts(kLabelHeight);
        const int halfH = labels[0].at.y - B;
        int labelsLeft = labels[0].at.x;
        for (std::size_t i = 0; i <= 10; ++i)
            labelsLeft = std::min(labelsLeft, labels[i].at.x);
        EXPECT_LE(title.at.x, labelsLeft - halfH) << "the title runs into the labels";
        const int besideTheLabels
            = g_rcPlot.left - (3 * view->m_nTickLength) / 2 - labels[10].extent.cx - halfH;
        EXPECT_EQ(title.at.x, besideTheLabels);
        if (c.printing) {
            EXPECT_EQ(title.at.x - title.extent.cy, area.left) << "the frame moved too far";
        }
    }
}

TEST_F(PlotViewTest, PreviousLinesAreDrawnOnlyWhileShownBeforeTheCurrentLine)
{
    for (int j = 0; j < 3; ++j) {
        g_paramBox.m_prevN[j] = 1.0;
        g_paramBox.m_prevK[j] = 0.05 * (j + 2);
        g_paramBox.m_prevCa0[j] = 1.0;
    }
    g_paramBox.m_prevShown[0] = 1;
    g_paramBox.m_prevShown[2] = 1;
    Paint();

    // Curves are runs of lines in one colour; the frame and ticks are black too, so look at
    // the sequence of colours after the time axis's last line.
    std::vector<COLORREF> runs;
    bool clipped = false;
    for (const DrawOp &op : rec.ops()) {
        if (op.kind == DrawOp::IntersectClip)
            clipped = true;
        if (op.kind != DrawOp::Line || !clipped)
            continue;
        if (runs.empty() || runs.back() != op.pen.color)
            runs.push_back(op.pen.color);
    }
    EXPECT_EQ(runs, (std::vector<COLORREF> {kCurveBlue, kCurveBlack, kCurveRed}));
    // Only the parameter table's green sample, which is drawn whether or not line 2 is shown.
    for (const DrawOp &op : LinesOfColor(kCurveGreen))
        EXPECT_EQ(op.pen.width, 4 * kUnitsPerPixel);

    // The clip is lifted before the points and narrowed again for the current line.
    std::vector<DrawOp::Kind> clips;
    for (const DrawOp &op : rec.ops())
        if (op.kind == DrawOp::IntersectClip || op.kind == DrawOp::ClearClip)
            clips.push_back(op.kind);
    EXPECT_EQ(clips,
        (std::vector<DrawOp::Kind> {DrawOp::ClearClip, DrawOp::IntersectClip, DrawOp::IntersectClip,
            DrawOp::ClearClip, DrawOp::IntersectClip}));
}

TEST_F(PlotViewTest, PaintReleasesItsPensOnlyAfterSelectingBackTheFirst)
{
    const int before = CGdiObject::ReleasedWhileSelectedCount();
    Paint();
    EXPECT_EQ(CGdiObject::ReleasedWhileSelectedCount(), before);
    for (const DrawOp &op : rec.ops())
        EXPECT_NE(op.kind, DrawOp::ReleasedWhileSelected);
}

} // namespace

namespace {

class PlotViewDialogTest : public PlotViewTest
{
protected:
    // The dialog's window with the points grid as control 1003, as its template makes it.
    void MakeDialogWindow(bool withGrid)
    {
        ASSERT_TRUE(CXYPairs::RegisterWndClass(nullptr));
        ASSERT_TRUE(g_paramBox.CWnd::Create(
            nullptr, "Parameters", WS_POPUP, CRect(0, 0, 600, 400), nullptr, 0));
        if (!withGrid)
            return;
        CREATESTRUCT cs;
        cs.hInstance = AfxGetInstanceHandle();
        cs.lpszClass = "CXYPairs";
        cs.style = LONG(WS_CHILD | WS_VISIBLE);
        cs.hMenu = reinterpret_cast<HMENU>(std::uintptr_t(IDC_POINTS_GRID));
        cs.hwndParent = g_paramBox.m_hWnd;
        cs.cx = 500;
        cs.cy = 300;
        ASSERT_NE(AfxCreateWindow(cs), nullptr);
    }
    void TearDown() override
    {
        g_paramBox.DestroyWindow();
        PlotViewTest::TearDown();
    }
};

TEST_F(PlotViewDialogTest, PaintWithoutDialogWindowSkipsItsUpkeepAndTriesAgainLater)
{
    // No template: the dialog cannot be made. Tests that need it register the template again.
    AfxRegisterResource<DLGTEMPLATE>(IDD_PARAMBOX, nullptr);
    Paint();
    EXPECT_EQ(g_paramBox.m_pView, view);
    EXPECT_EQ(g_pParamBoxWnd, nullptr);
    EXPECT_EQ(CRect(g_rcPlot), CRect(3387, -3572, 23918, -16140)); // the rest is painted

    MakeDialogWindow(false); // a dialog whose grid is missing
    g_bParamBoxVisible = 1;
    Paint();
    EXPECT_EQ(g_pParamBoxWnd, &g_paramBox);
    EXPECT_TRUE(g_paramBox.IsWindowVisible());
}

TEST_F(PlotViewDialogTest, EveryPaintAppliesTheVisibilityAndNamesTheGridSheet)
{
    MakeDialogWindow(true);
    for (int visible : {0, 1, 0}) {
        SCOPED_TRACE(visible);
        g_bParamBoxVisible = visible;
        Paint();
        EXPECT_EQ(g_pParamBoxWnd, &g_paramBox);
        EXPECT_EQ(bool(g_paramBox.IsWindowVisible()), bool(visible));
    }
    auto *grid = dynamic_cast<CXYPairs *>(g_paramBox.GetDlgItem(IDC_POINTS_GRID));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetDataSource()->GetSheetName(0), QStringLiteral("Sheet 0"));
    EXPECT_EQ(g_pPointsGrid, nullptr); // the paint keeps no grid pointer
}

} // namespace
