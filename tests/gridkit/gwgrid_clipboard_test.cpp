/*
 * The tests drive the GridTest grid through Ctrl+V, Ctrl+C, Ctrl+X and EditPaste and compare cell
 * texts through Rows(). The fixture's message-box hook answers and records the truncate question
 * and the report of cells that were left out. Each table-driven paste case empties rows 1 to 5 and
 * puts 9.0 at (1,2) and (3,2), so a cell the paste overwrote can be told apart from one it left
 * alone. Row 0 is read-only, rows 1 to 5 show "0.00000", and the grid stays at 6 by 4 throughout.
 */
#include "gridfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

using Rows = std::vector<std::string>;

namespace {

// This is compared character for character with the recorded box text, so it must match exactly.
const char kTruncateQuestion[] = "The dimensions of the data on the clipboard is larger than the "
                                 "selected region. Truncate clipboard data?";

struct PasteCase
{
    const char *label;
    const char *text;
    // RECT holds its fields in the order left, top, right, bottom, so {0, 1, 1, 2} selects rows 1
    // to 2 and columns 0 to 1.
    RECT selection; // cells: left, top, right, bottom
    int answer;
    // When both asked and report are set, the question is expected first and the report after it.
    bool asked;
    Rows expected;
    const char *report = nullptr; // the box that tells what the paste left out
};

} // namespace

TEST_F(GridTest, PasteFillsFromTheSelectionsTopLeft)
{
    // "Read-only row": a and b fall on row 0 (2 values), and 5 and 6 go to row 1. "Beyond the last
    // row": 3x3 from (5,2) with No keeps 1 and 2 in row 5, losing lines "4 5 6" and "7 8 9" and
    // the value 3. "Without a selection": pasting from current cell (4,0), only the line holding 5
    // is reported; the empty and tab-only lines after row 5 are not. "Wider than the grid": 4 and
    // 5 are lost, but the trailing empty cells are not counted.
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
        {"read-only row is skipped, and that is said", "a\tb\r\n5\t6", {0, 0, 1, 1}, IDCANCEL,
            false, {"T0|T1|T2|T3", "5.00000|6.00000|9.00000|", "|||", "||9.00000|", "|||", "|||"},
            "2 values of the clipboard fell on read-only cells and were not pasted."},
        {"nothing beyond the last row or column, and that is said", "1\t2\t3\r\n4\t5\t6\r\n7\t8\t9",
            {2, 5, 2, 5}, IDNO, true,
            {"T0|T1|T2|T3", "||9.00000|", "|||", "||9.00000|", "|||", "||1.00000|2.00000"},
            "2 lines and 1 value of the clipboard fell outside the grid and were not pasted."},
        {"without a selection no question, but the loss is said", "1\t2\r\n3\r\n\r\n\t\r\n5",
            {-1, 4, -1, 4}, IDCANCEL, false,
            {"T0|T1|T2|T3", "||9.00000|", "|||", "||9.00000|", "1.00000|2.00000||", "3.00000|||"},
            "1 line of the clipboard fell outside the grid and was not pasted."},
        {"a line wider than the grid loses no value unsaid", "1\t2\t3\t4\t5\t\t", {1, 1, 1, 1},
            IDNO, true,
            {"T0|T1|T2|T3", "|1.00000|2.00000|3.00000", "|||", "||9.00000|", "|||", "|||"},
            "2 values of the clipboard fell outside the grid and were not pasted."},
        {"Yes leaves out what the user chose to leave out, unsaid",
            "1\t2\t3\t4\t5\r\n6\r\n7\r\n8\r\n9", {3, 4, 3, 4}, IDYES, true,
            {"T0|T1|T2|T3", "||9.00000|", "|||", "||9.00000|", "|||1.00000", "|||"}},
    };
    for (const PasteCase &c : cases) {
        SCOPED_TRACE(c.label);
        // Row 0 is skipped because it is read-only and holds the headers.
        for (int row = 1; row < 6; ++row) {
            for (int col = 0; col < 4; ++col)
                Data()->SetCellText(row, col, QString(), 0);
        }
        Data()->SetCellDouble(1, 2, 9.0, 0);
        Data()->SetCellDouble(3, 2, 9.0, 0);
        questions.clear();
        answer = c.answer;
        // A negative left marks the cases that have only a current cell at (top, 0) and no
        // selection.
        if (c.selection.left < 0)
            SetCurrentCellOnly(int(c.selection.top), 0);
        else
            Select(int(c.selection.top), int(c.selection.left), int(c.selection.bottom),
                int(c.selection.right));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));

        QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);

        // questions records every box in order, so the expected list must match both the count and
        // the order.
        QStringList boxes;
        if (c.asked)
            boxes << QString::fromUtf8(kTruncateQuestion);
        if (c.report)
            boxes << QString::fromUtf8(c.report);
        EXPECT_EQ(boxes, questions);
        EXPECT_EQ(c.expected, Rows());
        // However much the clipboard holds, the paste never adds rows or columns.
        EXPECT_EQ(6, grid.GetNumberRows());
        EXPECT_EQ(4, grid.GetNumberCols());
    }
}

// A block copied from a spreadsheet ends with a line break; pasting it must not blank the
// first cell of the row below the block.
TEST_F(GridTest, PasteWithFinalLineBreakKeepsTheRowBelow)
{
    // The 5.0 at (2,0) would be blanked if the final "\r\n" counted as an extra empty row.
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
    // Clearing the selection model also drops the current cell, and EditPaste is called directly
    // without a key press.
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

    EXPECT_EQ((QStringList {QString::fromUtf8(kTruncateQuestion),
                  QStringLiteral("99995 lines of the clipboard fell outside the grid and were not "
                                 "pasted.")}),
        questions);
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
        {{0, 1, 1, 2}, "0.5\tx\r\n2\t"},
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

// The cells show five decimals, but Copy and Cut write every digit that a cell holds, so
// that the copied block pasted anywhere (or through a spreadsheet) holds the same values.
TEST_F(GridTest, CopiedAndCutNumbersPasteBackWithEveryDigit)
{
    // The value 0.000004 shows as "0.00000", so only a copy of the stored number, not the shown
    // text, can reproduce the block.
    const QString block = QStringLiteral("0.000004\t10\r\n0.123456789\t12.3456789");
    const double values[2][2] = {{0.000004, 10.0}, {0.123456789, 12.3456789}};
    QGuiApplication::clipboard()->setText(block);
    Select(1, 0, 2, 1);
    QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("0.00000"), Data()->GetCellText(1, 0)) << "shown with its format";

    // Clearing the clipboard means a match below can only come from the copy, not from the text
    // set before the paste.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(block, QGuiApplication::clipboard()->text());

    QTest::keyClick(View(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(Data()->GetCellText(1, 0).isEmpty());
    // Cut leaves the selection on rows 1 to 2 by columns 0 to 1, so this paste fills the same
    // cells it emptied.
    QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            double value = 0.0;
            Data()->GetCellDouble(row + 1, col, value, 0);
            EXPECT_EQ(values[row][col], value) << row << "," << col;
        }
    }
    // Every paste matched the 2x2 selection, so no truncate question was raised.
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(GridTest, CutCopiesAndClearsAllButReadOnlyCells)
{
    Data()->SetCellDouble(1, 0, 0.5, 0);
    // The selection covers read-only (0,0), which is copied but kept, and (1,0), which is copied
    // and cleared.
    Select(0, 0, 1, 0);
    QTest::keyClick(View(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("T0\r\n0.5"), QGuiApplication::clipboard()->text());
    EXPECT_EQ(QStringLiteral("T0"), Data()->GetCellText(0, 0));
    EXPECT_EQ(QString(), Data()->GetCellText(1, 0));
}

// The paste key in an open editor: a block of cells ends the edit, storing its text, and is
// pasted into the grid as the grid's own paste pastes it, question and all; a single value
// goes into the editor's text.
TEST_F(GridTest, PasteKeyInAnEditorPastesABlockIntoTheGridAndAValueIntoTheText)
{
    Click(1, 0);
    // F2 opens an editor on the clicked (1,0) without typing into it.
    QTest::keyClick(View(), Qt::Key_F2);
    QGuiApplication::clipboard()->setText(QStringLiteral("0.7\t30\r\n0.8\t45"));
    answer = IDNO;
    // The 2x2 block goes to the grid's paste, and IDNO fills from (1,0) past the one-cell
    // selection into rows 1 and 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QStringList {QLatin1String(kTruncateQuestion)}, questions);
    EXPECT_EQ((std::vector<std::string> {
                  "T0|T1|T2|T3", "0.70000|30.00000||", "0.80000|45.00000||", "|||", "|||", "|||"}),
        Rows());
    EXPECT_EQ(View(), QApplication::focusWidget()) << "the editor is closed";

    // Begun by typing, and the question cancelled: the typed value is stored, nothing pasted.
    Click(3, 0);
    // Typing '5' opens the editor, and the cancelled question afterwards leaves that 5 stored
    // while pasting nothing.
    QTest::keyClick(View(), '5');
    questions.clear();
    answer = IDCANCEL;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(1, questions.size());
    EXPECT_EQ(QStringLiteral("5.00000|||"), QString::fromStdString(Rows()[3]));

    Click(4, 0);
    QTest::keyClick(View(), '1');
    // A single value with no tab or line break is inserted after the typed "1", giving "12", and
    // raises no question.
    QGuiApplication::clipboard()->setText(QStringLiteral("2"));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(nullptr, editor);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("12"), editor->text()) << "a single value is pasted as text";
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QStringLiteral("12.00000|||"), QString::fromStdString(Rows()[4]));
    // The count is still the one question from the cancelled block paste.
    EXPECT_EQ(1, questions.size());
}
