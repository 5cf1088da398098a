// The "Parameters" dialog driven with keys and clicks: what its fields show, when typed text
// reaches the store, and what each button and check box does.

#include "paramdialog_fixture.h"

#include "grid/xypairs.h"
#include "gridkit/gwdatasource.h"
#include "gridkit/gwgridview.h"
#include "params/ParamBox.h"
#include "params/PointRecord.h"
#include "params/SharedState.h"
#include "plot/LineColors.h"
#include "res/resource.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace paramdialog;

const std::vector<std::string> kNotANumber = {"Please enter a number."};

TEST_F(ParamDialogTest, TemplateMakesTheControlsInTabOrder)
{
    QWidget *dialog = g_paramBox.GetWidget();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Parameters"));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_NE(dynamic_cast<CXYPairs *>(g_paramBox.GetDlgItem(IDC_POINTS_GRID)), nullptr);
    EXPECT_FALSE(Edit(IDC_TIME_SCALE)->isEnabled());

    const auto tabOrder = [] {
        std::vector<int> ids;
        Edit(IDC_REACTION_ORDER)->setFocus();
        for (int i = 0; i < 24; ++i) {
            CWnd *pFocus = nullptr;
            for (int id = 1; id <= IDC_COMPENSATE_K; ++id)
                if (CWnd *pCtrl = g_paramBox.GetDlgItem(id);
                    pCtrl && pCtrl->GetWidget() == Focused())
                    pFocus = pCtrl;
            ids.push_back(pFocus ? pFocus->GetDlgCtrlID() : 0);
            QTest::keyClick(Focused(), Qt::Key_Tab);
        }
        return ids;
    };
    const std::vector<int> expected = {1000, 1001, 1002, IDOK, 1004, 1005, 1006, 1007, 1008, 1009,
        1013, 1014, 1015, 1010, 1016, 1017, 1011, 1019, 1020, 1012, 1021, 1000, 1001, 1002};
    EXPECT_EQ(tabOrder(), expected);
    Click(IDC_FREEZE_TIME_SCALE); // enables the time-scale field, which joins the order
    std::vector<int> withTimeScale = expected;
    withTimeScale.insert(withTimeScale.begin() + 20, IDC_TIME_SCALE);
    withTimeScale.pop_back();
    EXPECT_EQ(tabOrder(), withTimeScale);
}

TEST_F(ParamDialogTest, InstructionAndColourSwatches)
{
    std::vector<QLabel *> swatches;
    QString instruction;
    for (QLabel *label : g_paramBox.GetWidget()->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            swatches.push_back(label);
        else if (label->text().startsWith(QStringLiteral("In the grid")))
            instruction = label->text();
    }
    EXPECT_EQ(instruction,
        QStringLiteral("In the grid below, enter (or paste from the clipboard) sets of x "
                       "(fractional conversion) versus time and include Ca0 (intial "
                       "concentration) if desired. You can change the symbol for any point by "
                       "clicking on the symbol. "));
    // Left to right: current line red, previous lines blue, green, black.
    std::sort(
        swatches.begin(), swatches.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(0, 0, 0)};
    ASSERT_EQ(swatches.size(), std::size(colours));
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage image = swatches[i]->pixmap().toImage();
        EXPECT_EQ(image.size(), QSize(48, 8));
        EXPECT_EQ(image.pixel(24, 4) & 0xFFFFFF, colours[i] & 0xFFFFFF);
        EXPECT_EQ(swatches[i]->size(), QSize(48, 8));
    }
}

TEST_F(ParamDialogTest, EmptyOrLoneMinusInACurrentLineFieldIsNotANumber)
{
    const struct
    {
        int id;
        double CParamBox::*member;
        double start;
    } fields[] = {
        {IDC_REACTION_ORDER, &CParamBox::m_N, 1.0},
        {IDC_RATE_CONSTANT, &CParamBox::m_k, 0.05},
        {IDC_INITIAL_CONCENTRATION, &CParamBox::m_Ca0, 1.0},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.id);
        QLineEdit *edit = Edit(f.id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(BoxesSinceLastCheck(), kNotANumber);
        EXPECT_EQ(Focused(), edit);
        EXPECT_EQ(g_paramBox.*f.member, f.start);
        // The plot is asked to repaint all the same.
        EXPECT_GT(RepaintsSinceLastCheck(), 0);

        QTest::keyClick(edit, Qt::Key_Minus);
        EXPECT_EQ(BoxesSinceLastCheck(), kNotANumber);
        EXPECT_EQ(Focused(), edit);
        EXPECT_EQ(edit->selectedText(), QStringLiteral("-"));
        EXPECT_EQ(g_paramBox.*f.member, f.start);

        // A minus in front of digits already there is a number at every keystroke.
        Type(f.id, "25");
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Minus);
        EXPECT_EQ(BoxesSinceLastCheck(), std::vector<std::string> {});
        EXPECT_EQ(g_paramBox.*f.member, -25.0);
        RepaintsSinceLastCheck();
    }
}

// The grid is no tab stop, but a click on a cell gives it the keyboard: keys typed then go to
// the grid, Tab moves between its cells (and reports the move, so a filled row is marked),
// Enter stores the value without closing the dialog, and the fields keep their values.
TEST_F(ParamDialogTest, ClickedGridTakesTheKeysThatFollow)
{
    auto *grid = dynamic_cast<CXYPairs *>(g_paramBox.GetDlgItem(IDC_POINTS_GRID));
    ASSERT_NE(grid, nullptr);
    CGWGridView *table = grid->GetGridView();
    Edit(IDC_REACTION_ORDER)->setFocus();
    const QModelIndex cell = table->model()->index(1, 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    ASSERT_EQ(Focused(), table);
    RepaintsSinceLastCheck(); // the repaints that the click asks for leave the focus alone
    ASSERT_EQ(Focused(), table);

    const auto keys = [](const char *text) {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(Focused(), *c);
    };
    keys("0.5");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    keys("10");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(g_points[0].bInUse, 1) << "the move out of the filled row reports it";
    keys("3");
    QTest::keyClick(Focused(), Qt::Key_Return);
    RepaintsSinceLastCheck();

    const CGWDataSource *data = grid->GetDataSource();
    EXPECT_EQ(data->GetCellText(1, 0, 0).toStdString(), "0.50000");
    EXPECT_EQ(data->GetCellText(1, 1, 0).toStdString(), "10.00000");
    EXPECT_EQ(data->GetCellText(1, 2, 0).toStdString(), "3.00000");
    EXPECT_TRUE(g_paramBox.IsWindowVisible());
    EXPECT_EQ(Focused(), table);
    EXPECT_EQ(Text(IDC_REACTION_ORDER), "1");
    EXPECT_EQ(Text(IDC_RATE_CONSTANT), "0.05");
    EXPECT_EQ(g_paramBox.m_N, 1.0);
    EXPECT_EQ(g_paramBox.m_k, 0.05);
    EXPECT_FALSE(table->focusPolicy() & Qt::TabFocus);
}

// A change of a current-line field looks the grid up afresh and activates its sheet again,
// which ends a cell edit under way keeping the typed value.
TEST_F(ParamDialogTest, CurrentLineChangeRefreshesTheGridAndEndsItsEdit)
{
    auto *grid = dynamic_cast<CXYPairs *>(g_paramBox.GetDlgItem(IDC_POINTS_GRID));
    ASSERT_NE(grid, nullptr);
    CGWGridView *table = grid->GetGridView();
    const QModelIndex cell = table->model()->index(1, 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    QTest::keyClick(table, '5');
    const auto editorOpen = [table] {
        for (QLineEdit *editor : table->viewport()->findChildren<QLineEdit *>())
            if (editor->isVisible())
                return true;
        return false;
    };
    ASSERT_TRUE(editorOpen());
    ASSERT_EQ(g_pPointsGrid, nullptr);

    // Keys straight to the field, so that the editor keeps the focus.
    QLineEdit *field = Edit(IDC_REACTION_ORDER);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("2"));
    EXPECT_EQ(g_paramBox.m_N, 2.0);
    EXPECT_EQ(g_pPointsGrid, grid);
    EXPECT_FALSE(editorOpen());
    EXPECT_EQ(grid->GetDataSource()->GetCellText(1, 0, 0).toStdString(), "5.00000");
}

// The current line comes first in the exchange, so it is taken even when a previous-line
// field stops the exchange; the focus goes to that field.
TEST_F(ParamDialogTest, BadPreviousLineFieldStopsTheExchangeAfterTheCurrentLine)
{
    Type(IDC_PREV_CA02, "7"); // before the bad field in the exchange
    Type(IDC_PREV_K1, "abc");
    Type(IDC_PREV_N1, "3"); // after it
    EXPECT_EQ(BoxesSinceLastCheck(), std::vector<std::string> {}); // no handler on those fields
    RepaintsSinceLastCheck();

    Type(IDC_REACTION_ORDER, "2");
    EXPECT_EQ(BoxesSinceLastCheck(), kNotANumber);
    EXPECT_EQ(Focused(), Edit(IDC_PREV_K1));
    EXPECT_EQ(Edit(IDC_PREV_K1)->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(g_paramBox.m_N, 2.0);
    EXPECT_EQ(g_paramBox.m_prevCa0[1], 7.0);
    EXPECT_EQ(g_paramBox.m_prevK[0], 0.0);
    EXPECT_EQ(g_paramBox.m_prevN[0], 0.0);
    EXPECT_GT(RepaintsSinceLastCheck(), 0);
}

TEST_F(ParamDialogTest, BadCaZeroFieldKeepsAChangeOfNOutOfTheStore)
{
    Type(IDC_INITIAL_CONCENTRATION, "x");
    EXPECT_EQ(BoxesSinceLastCheck(), kNotANumber);
    Type(IDC_REACTION_ORDER, "3");
    EXPECT_EQ(BoxesSinceLastCheck(), kNotANumber);
    EXPECT_EQ(Focused(), Edit(IDC_INITIAL_CONCENTRATION));
    EXPECT_EQ(g_paramBox.m_N, 1.0);
    EXPECT_EQ(g_paramBox.m_Ca0, 1.0);
}

TEST_F(ParamDialogTest, EscHidesWithoutTakingTypedText)
{
    Type(IDC_PREV_N1, "5");
    Key(IDC_PREV_N1, Qt::Key_Escape);
    EXPECT_FALSE(g_paramBox.IsWindowVisible());
    EXPECT_EQ(g_bParamBoxVisible, 0);
    EXPECT_EQ(g_paramBox.m_prevN[0], 0.0);
    EXPECT_EQ(RepaintsSinceLastCheck(), 0);
    Paint();
    EXPECT_FALSE(g_paramBox.IsWindowVisible());
}

TEST_F(ParamDialogTest, OkAndEnterHideAndTakeTypedText)
{
    const struct
    {
        const char *how;
        void (*finish)();
    } ways[] = {
        {"OK", [] { Click(IDOK); }},
        {"Enter in a previous-line field", [] { Key(IDC_PREV_N1, Qt::Key_Return); }},
        {"Enter in a current-line field", [] { Key(IDC_RATE_CONSTANT, Qt::Key_Enter); }},
    };
    double typed = 5.0;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        g_bParamBoxVisible = 1;
        g_paramBox.ShowWindow(SW_SHOW);
        RepaintsSinceLastCheck();
        typed += 1.0;
        Type(IDC_PREV_N1, std::to_string(int(typed)).c_str());
        way.finish();
        EXPECT_FALSE(g_paramBox.IsWindowVisible());
        EXPECT_EQ(g_bParamBoxVisible, 0);
        EXPECT_EQ(g_paramBox.m_prevN[0], typed);
        EXPECT_EQ(RepaintsSinceLastCheck(), 0);
    }
}

TEST_F(ParamDialogTest, OkWithABadPreviousLineFieldHidesFirstThenComplains)
{
    Type(IDC_PREV_CA01, "4");
    Type(IDC_PREV_K2, "abc");
    Type(IDC_PREV_N3, "6");
    std::vector<bool> visibleAtBox;
    const AfxMessageBoxHandler previous
        = AfxSetMessageBoxHandler([&visibleAtBox](const std::string &text, UINT) {
              EXPECT_EQ(text, kNotANumber[0]);
              visibleAtBox.push_back(g_paramBox.IsWindowVisible() != FALSE);
              return int(IDOK);
          });
    Click(IDOK);
    AfxSetMessageBoxHandler(previous);
    EXPECT_EQ(visibleAtBox, std::vector<bool> {false});
    EXPECT_FALSE(g_paramBox.IsWindowVisible());
    EXPECT_EQ(g_bParamBoxVisible, 0);
    EXPECT_EQ(g_paramBox.m_prevCa0[0], 4.0);
    EXPECT_EQ(g_paramBox.m_prevK[1], 0.0);
    EXPECT_EQ(g_paramBox.m_prevN[2], 0.0);
}

TEST_F(ParamDialogTest, CopyAndRemoveShowAndHideAPreviousLine)
{
    const struct
    {
        int line; // 0 to 2
        int copy, remove;
        int n, k, ca0;
        int other; // a field of another previous line
        COLORREF pen;
    } lines[] = {
        {0, IDC_COPY_CURRENT_LINE1, IDC_REMOVE1, IDC_PREV_N1, IDC_PREV_K1, IDC_PREV_CA01,
            IDC_PREV_K2, kCurveBlue},
        {1, IDC_COPY_CURRENT_LINE2, IDC_REMOVE2, IDC_PREV_N2, IDC_PREV_K2, IDC_PREV_CA02,
            IDC_PREV_N3, kCurveGreen},
        {2, IDC_COPY_CURRENT_LINE3, IDC_REMOVE3, IDC_PREV_N3, IDC_PREV_K3, IDC_PREV_CA03,
            IDC_PREV_CA01, kCurveBlack},
    };
    for (const auto &l : lines) {
        SCOPED_TRACE(l.line);
        Paint();
        const std::size_t linesBefore = LinesOfColor(l.pen).size();
        Type(l.other, "9");
        RepaintsSinceLastCheck();

        Click(l.copy);
        EXPECT_EQ(g_paramBox.m_prevN[l.line], 1.0);
        EXPECT_EQ(g_paramBox.m_prevK[l.line], 0.05);
        EXPECT_EQ(g_paramBox.m_prevCa0[l.line], 1.0);
        EXPECT_EQ(g_paramBox.m_prevShown[l.line], 1);
        EXPECT_EQ(Text(l.n), "1");
        EXPECT_EQ(Text(l.k), "0.05");
        EXPECT_EQ(Text(l.ca0), "1");
        EXPECT_EQ(Text(l.other), "0"); // typed, not taken, replaced
        EXPECT_GT(RepaintsSinceLastCheck(), 0);
        Paint();
        EXPECT_GT(LinesOfColor(l.pen).size(), linesBefore + 10);

        Click(l.remove);
        EXPECT_EQ(g_paramBox.m_prevN[l.line], 0.0);
        EXPECT_EQ(g_paramBox.m_prevK[l.line], 0.0);
        EXPECT_EQ(g_paramBox.m_prevCa0[l.line], 0.0);
        EXPECT_EQ(g_paramBox.m_prevShown[l.line], 0);
        for (int id : {l.n, l.k, l.ca0})
            EXPECT_EQ(Text(id), "0");
        EXPECT_GT(RepaintsSinceLastCheck(), 0);
        Paint();
        EXPECT_EQ(LinesOfColor(l.pen).size(), linesBefore);
    }
}

// The first paint set the time scale of the start values, 100.
TEST_F(ParamDialogTest, FreezeTimeScaleKeepsATypedScaleUntilCleared)
{
    ASSERT_EQ(g_paramBox.m_timeScale, 100.0);
    Click(IDC_FREEZE_TIME_SCALE);
    EXPECT_EQ(g_paramBox.m_bFreezeTimeScale, 1);
    EXPECT_TRUE(Edit(IDC_TIME_SCALE)->isEnabled());
    EXPECT_EQ(Text(IDC_TIME_SCALE), "100");
    EXPECT_GT(RepaintsSinceLastCheck(), 0);

    Type(IDC_TIME_SCALE, "250");
    EXPECT_EQ(g_paramBox.m_timeScale, 100.0); // not yet taken
    Key(IDC_TIME_SCALE, Qt::Key_Return);
    EXPECT_FALSE(g_paramBox.IsWindowVisible());
    EXPECT_EQ(g_paramBox.m_timeScale, 250.0);
    Paint();
    Paint();
    EXPECT_EQ(g_paramBox.m_timeScale, 250.0);

    g_bParamBoxVisible = 1;
    g_paramBox.ShowWindow(SW_SHOW);
    RepaintsSinceLastCheck();
    Click(IDC_FREEZE_TIME_SCALE);
    EXPECT_EQ(g_paramBox.m_bFreezeTimeScale, 0);
    EXPECT_FALSE(Edit(IDC_TIME_SCALE)->isEnabled());
    EXPECT_GT(RepaintsSinceLastCheck(), 0);
    Paint();
    EXPECT_EQ(g_paramBox.m_timeScale, 100.0);
}

// Behind a field that is not a number, "Compensate k with N change" toggles its box but not
// its flag, while "Freeze Time Scale" sets its flag itself.
TEST_F(ParamDialogTest, WithABadFieldCompensateKeepsItsFlagWhileFreezeFollowsItsBox)
{
    Click(IDC_FREEZE_TIME_SCALE);
    ASSERT_EQ(g_paramBox.m_bFreezeTimeScale, 1);
    Type(IDC_PREV_K3, "x");

    Click(IDC_FREEZE_TIME_SCALE);
    EXPECT_EQ(BoxesSinceLastCheck(), kNotANumber);
    EXPECT_FALSE(Button(IDC_FREEZE_TIME_SCALE)->isChecked());
    EXPECT_EQ(g_paramBox.m_bFreezeTimeScale, 0);
    EXPECT_FALSE(Edit(IDC_TIME_SCALE)->isEnabled());

    RepaintsSinceLastCheck();
    Click(IDC_COMPENSATE_K);
    EXPECT_EQ(BoxesSinceLastCheck(), kNotANumber);
    EXPECT_TRUE(Button(IDC_COMPENSATE_K)->isChecked());
    EXPECT_EQ(g_paramBox.m_bCompensateK, 0);
    EXPECT_GT(RepaintsSinceLastCheck(), 0);

    // The next exchange that gets through brings box and flag together again.
    Type(IDC_PREV_K3, "0");
    Type(IDC_REACTION_ORDER, "2");
    EXPECT_EQ(BoxesSinceLastCheck(), std::vector<std::string> {});
    EXPECT_EQ(g_paramBox.m_bCompensateK, 1);
}

// Three steps down of k leave 0.019999999999999997, which the field shows as 0.02; the next
// keystroke in a current-line field takes the shown text back.
TEST_F(ParamDialogTest, TheNextKeystrokeTakesBackWhatTheFieldsShow)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(view->OnCmdMsg(ID_RATE_CONSTANT_DOWN, CN_COMMAND, nullptr));
    EXPECT_EQ(g_paramBox.m_k, 0.019999999999999997);
    EXPECT_EQ(Text(IDC_RATE_CONSTANT), "0.02");
    Type(IDC_INITIAL_CONCENTRATION, "2");
    EXPECT_EQ(g_paramBox.m_k, 0.02);
}

// A typed value beyond the doubles is no number. A value that the arithmetic leaves
// non-finite (k compensated against a frozen time scale of 0) is shown as "inf", and the next
// keystroke takes that text back as the value it stands for, without a message.
TEST_F(ParamDialogTest, ValuesBeyondTheDoublesAreRefusedAndInfinitiesShownReadBack)
{
    QLineEdit *order = Edit(IDC_REACTION_ORDER);
    Type(IDC_REACTION_ORDER, "99");
    QTest::keyClick(order, Qt::Key_Home);
    QTest::keyClicks(order, QStringLiteral("1e"));
    EXPECT_EQ(BoxesSinceLastCheck(), std::vector<std::string> {});
    EXPECT_EQ(g_paramBox.m_N, 1e99);
    QTest::keyClick(order, Qt::Key_End);
    QTest::keyClick(order, Qt::Key_9);
    EXPECT_EQ(BoxesSinceLastCheck(), kNotANumber);
    EXPECT_EQ(g_paramBox.m_N, 1e99);

    Type(IDC_REACTION_ORDER, "1");
    BoxesSinceLastCheck();
    g_paramBox.m_bCompensateK = 1;
    g_paramBox.m_bFreezeTimeScale = 1;
    g_paramBox.m_timeScale = 0.0;
    Paint();
    ASSERT_TRUE(std::isinf(g_paramBox.m_k));
    ASSERT_TRUE(view->OnCmdMsg(ID_REACTION_ORDER_UP, CN_COMMAND, nullptr));
    EXPECT_EQ(Text(IDC_RATE_CONSTANT), "inf");
    Type(IDC_INITIAL_CONCENTRATION, "2");
    EXPECT_EQ(BoxesSinceLastCheck(), std::vector<std::string> {});
    EXPECT_EQ(g_paramBox.m_Ca0, 2.0);
    EXPECT_TRUE(std::isinf(g_paramBox.m_k));
}

} // namespace
