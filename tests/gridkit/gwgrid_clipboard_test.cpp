#include "gridfixture.h"

#include <QClipboard>
#include <QGuiApplication>

using Rows = std::vector<std::string>;

namespace {

const char kTruncateQuestion[] = "The dimensions of the data on the clipboard is larger than the "
                                 "selected region. Truncate clipboard data?";

struct PasteCase
{
    const char *label;
    const char *text;
    RECT selection; // cells: left, top, right, bottom
    int answer;
    bool asked;
    Rows expected;
};

} // namespace

TEST_F(GridTest, PasteFillsFromTheSelectionsTopLeft)
{
    const PasteCase cases[] = {
        {"CR LF", "1\t2\r\n3\t4", {0, 1, 1, 2}, IDCANCEL, false,
            {"T0|T1|T2|T3", "1.00000|2.00000|9.00000|", "3.00000|4.00000||", "||9.00000|", "|||",
                "|||"}},
        {"LF only", "1\t2\n3\t4", {0, 1, 1, 2}, IDCANCEL, false,
            {"T0|T1|T2|T3", "1.00000|2.00000|9.00000|", "3.00000|4.00000||", "||9.00000|", "|||",
                "|||"}},
        {"trailing tab clears the cell after", "1\t2\t", {0, 1, 2, 1}, IDCANCEL, false,
            {"T0|T1|T2|T3", "1.00000|2.00000||", "|||", "||9.00000|", "|||", "|||"}},
        {"trailing line break keeps the row below", "1\t2\r\n", {0, 2, 2, 3}, IDCANCEL, false,
            {"T0|T1|T2|T3", "||9.00000|", "1.00000|2.00000||", "||9.00000|", "|||", "|||"}},
        {"text cells stay text", " a b \tx", {2, 4, 3, 4}, IDCANCEL, false,
            {"T0|T1|T2|T3", "||9.00000|", "|||", "||9.00000|", "||a b|x", "|||"}},
        {"larger than the selection, Yes fills the selection", "1\t2\r\n3\t4", {1, 1, 1, 1}, IDYES,
            true, {"T0|T1|T2|T3", "|1.00000|9.00000|", "|||", "||9.00000|", "|||", "|||"}},
        {"larger than the selection, No fills all", "1\t2\r\n3\t4", {1, 1, 1, 1}, IDNO, true,
            {"T0|T1|T2|T3", "|1.00000|2.00000|", "|3.00000|4.00000|", "||9.00000|", "|||", "|||"}},
        {"larger than the selection, Cancel fills nothing", "1\t2\r\n3\t4", {1, 1, 1, 1}, IDCANCEL,
            true, {"T0|T1|T2|T3", "||9.00000|", "|||", "||9.00000|", "|||", "|||"}},
        {"read-only row is skipped", "a\tb\r\n5\t6", {0, 0, 1, 1}, IDCANCEL, false,
            {"T0|T1|T2|T3", "5.00000|6.00000|9.00000|", "|||", "||9.00000|", "|||", "|||"}},
        {"nothing beyond the last row or column", "1\t2\t3\r\n4\t5\t6\r\n7\t8\t9", {2, 5, 2, 5},
            IDNO, true,
            {"T0|T1|T2|T3", "||9.00000|", "|||", "||9.00000|", "|||", "||1.00000|2.00000"}},
    };
    for (const PasteCase &c : cases) {
        SCOPED_TRACE(c.label);
        for (int row = 1; row < 6; ++row) {
            for (int col = 0; col < 4; ++col)
                Data()->SetCellText(row, col, QString(), 0);
        }
        Data()->SetCellDouble(1, 2, 9.0, 0);
        Data()->SetCellDouble(3, 2, 9.0, 0);
        questions.clear();
        answer = c.answer;
        Select(int(c.selection.top), int(c.selection.left), int(c.selection.bottom),
            int(c.selection.right));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));

        QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);

        EXPECT_EQ(c.asked ? QStringList {QString::fromUtf8(kTruncateQuestion)} : QStringList(),
            questions);
        EXPECT_EQ(c.expected, Rows());
        EXPECT_EQ(6, grid.GetNumberRows());
        EXPECT_EQ(4, grid.GetNumberCols());
    }
}

// A block copied from a spreadsheet ends with a line break; pasting it must not blank the
// first cell of the row below the block.
TEST_F(GridTest, PasteWithFinalLineBreakKeepsTheRowBelow)
{
    Data()->SetCellDouble(2, 0, 5.0, 0);
    Select(1, 0, 1, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("7\t8\r\n"));

    QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);

    EXPECT_TRUE(questions.isEmpty());
    double value = 0;
    Data()->GetCellDouble(1, 1, value, 0);
    EXPECT_EQ(8.0, value);
    Data()->GetCellDouble(2, 0, value, 0);
    EXPECT_EQ(5.0, value);
}

TEST_F(GridTest, PasteWithoutCurrentCellDoesNothing)
{
    View()->selectionModel()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    grid.EditPaste();
    EXPECT_EQ(QString(), Data()->GetCellText(1, 0));
}

TEST_F(GridTest, PasteOfAHundredThousandLinesStopsAtTheLastRow)
{
    QString text;
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("%1\t0.5\r\n").arg(i);
    QGuiApplication::clipboard()->setText(text);
    answer = IDNO;
    Select(1, 0, 1, 0);

    grid.EditPaste();

    EXPECT_EQ(1, questions.size());
    EXPECT_EQ(6, grid.GetNumberRows());
    EXPECT_EQ(QStringLiteral("4.00000"), Data()->GetCellText(5, 0));
    EXPECT_EQ(QStringLiteral("0.50000"), Data()->GetCellText(5, 1));
}

TEST_F(GridTest, CopyWritesTheFirstRangeRowByRow)
{
    Data()->SetCellDouble(1, 0, 0.5, 0);
    Data()->SetCellText(1, 1, QStringLiteral("x"), 0);
    Data()->SetCellDouble(2, 0, 2.0, 0);
    const struct
    {
        RECT selection;
        const char *expected;
    } cases[] = {
        {{0, 1, 1, 2}, "0.50000\tx\r\n2.00000\t"},
        {{0, 0, 0, 0}, "T0"},
        {{1, 2, 1, 3}, "\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        Select(int(c.selection.top), int(c.selection.left), int(c.selection.bottom),
            int(c.selection.right));
        QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QString::fromUtf8(c.expected), QGuiApplication::clipboard()->text());
    }
}

TEST_F(GridTest, CutCopiesAndClearsAllButReadOnlyCells)
{
    Data()->SetCellDouble(1, 0, 0.5, 0);
    Select(0, 0, 1, 0);
    QTest::keyClick(View(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("T0\r\n0.50000"), QGuiApplication::clipboard()->text());
    EXPECT_EQ(QStringLiteral("T0"), Data()->GetCellText(0, 0));
    EXPECT_EQ(QString(), Data()->GetCellText(1, 0));
}
