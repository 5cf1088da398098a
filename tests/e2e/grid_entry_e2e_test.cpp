// Points entered in the real program's grid as a user enters them, with real X input: a
// value typed and ended with an arrow key, quick clicks on a point's symbol, the right-button
// menu on a cell outside the selection, and a block pasted into an open cell editor. What the
// grid holds is read back by copying it; symbols are checked on the screen.
#include "dialog_on_screen.h"

namespace {

class GridEntry : public DialogOnScreen
{
protected:
    // Points pasted at the conversion of the row with the keys given (the paste key, after F2
    // for an open editor). The kit asks whether to cut the block down to the one selected
    // cell; No pastes all of it.
    void PastePoints(int row, const QString &points, const QStringList &keys)
    {
        OfferOnClipboard(points);
        if (HasFatalFailure())
            return;
        FocusTheDialog();
        ClickCell(row, 0);
        Keys({}, keys);
        ASSERT_TRUE(AnswerMessageBox(QStringLiteral("n"))) << "no question about the larger block";
        StopClipboardOwner();
    }
};

// A value typed into a cell ends at the arrow key that follows it: the next value goes into
// the next cell and neither is merged into the other. An edit begun with F2 keeps End and
// Left for its text cursor. N, k and Ca0 stay as they were.
TEST_F(GridEntry, ArrowKeyEndsATypedValueAndF2KeepsTheTextCursor)
{
    OpenTheDialog();
    if (HasFatalFailure())
        return;
    ClickCell(1, 0);
    Type(QStringLiteral("0.9"));
    Keys({}, {QStringLiteral("Right")});
    Type(QStringLiteral("300"));
    Keys({}, {QStringLiteral("Return")});
    EXPECT_EQ(CopiedCells(1, 0, 1, 1), QStringLiteral("0.9\t300"));
    ExpectParametersUnchanged();

    ClickCell(1, 1);
    Keys({}, {QStringLiteral("F2"), QStringLiteral("End"), QStringLiteral("Left")});
    Type(QStringLiteral("5"));
    Keys({}, {QStringLiteral("Return")});
    EXPECT_EQ(CopiedCells(1, 0, 1, 1), QStringLiteral("0.9\t3050"));
    ExpectParametersUnchanged();
}

bool IsGridGreen(QRgb c)
{
    return c == qRgb(0, 0x99, 0);
}
bool IsPlotGreen(QRgb c)
{
    return c == qRgb(0, 128, 0);
}

// Six left clicks 120 ms apart on a point's symbol step it six times, to index 6, the green
// cross, in the grid and on the plot: a double-click is two clicks and opens no editor.
TEST_F(GridEntry, SixQuickClicksOnASymbolStepItSixTimes)
{
    OpenTheDialog();
    if (HasFatalFailure())
        return;
    // A point low and late, where the dialog does not cover the plot.
    ClickCell(1, 0);
    Type(QStringLiteral("0.1"));
    Keys({}, {QStringLiteral("Tab")});
    Type(QStringLiteral("80"));
    Keys({}, {QStringLiteral("Return")});
    EXPECT_EQ(CountPixels(Screenshot(m_frame), IsPlotGreen), 0) << "a green point already";

    // The symbol column is the last; the keys scroll the grid to it, as the scroll bar would.
    Keys({},
        {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"),
            QStringLiteral("Right")});
    FindTheCells();
    if (HasFatalFailure())
        return;
    const QRect symbolCell = m_cells.LastColumnCell(1);
    MovePointer(symbolCell.center());
    Xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("6"),
        QStringLiteral("--delay"), QStringLiteral("120"), QStringLiteral("1")});
    Keys({}, {QStringLiteral("Escape")});

    // The symbol cell, in the dialog's picture: green, and green in its middle (a cross; the
    // green circle and square are white there).
    const QRect cell = symbolCell.translated(-InnerGeometry(m_dialog).topLeft());
    QImage symbol;
    EXPECT_TRUE(WaitFor([&] {
        symbol = SettledScreenshot(m_dialog).copy(cell);
        return CountPixels(symbol, IsGridGreen) > 20;
    })) << "the grid shows no green symbol";
    int greenInTheMiddle = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            greenInTheMiddle += IsGridGreen(symbol.pixel(symbol.rect().center() + QPoint(dx, dy)));
    EXPECT_GT(greenInTheMiddle, 0) << "not the green cross";
    EXPECT_TRUE(CountPixels(symbol, [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 100; }) == 0)
        << "the red cross is still shown";

    // The plot draws the point with the green symbol pen.
    EXPECT_TRUE(WaitFor([&] { return CountPixels(Screenshot(m_frame), IsPlotGreen) > 10; }))
        << "the plot shows no green point";
    EXPECT_TRUE(IsViewable(m_dialog));
    ExpectParametersUnchanged();
}

// A right click on a cell outside the selection makes that cell the selection, so the menu's
// Clear erases what the user pointed at, not the row clicked before.
TEST_F(GridEntry, RightButtonMenuClearsTheCellRightClicked)
{
    OpenTheDialog();
    if (HasFatalFailure())
        return;
    PastePoints(1, QStringLiteral("0.2\t5\r\n0.4\t12\r\n0.6\t20"), {QStringLiteral("ctrl+v")});
    if (HasFatalFailure())
        return;

    FocusTheDialog();
    ClickCell(1, 0);
    ClickCell(3, 1, 3);
    ASSERT_FALSE(OpenedMenu().isEmpty()) << "no menu";
    Keys({}, {QStringLiteral("l")}); // C&lear
    EXPECT_EQ(CopiedCells(1, 0, 3, 1), QStringLiteral("0.2\t5\r\n0.4\t12\r\n0.6\t"));
    ExpectParametersUnchanged();
}

// Ctrl+V with a cell's editor open: two points on the clipboard end the edit and are pasted
// at that cell as the grid pastes them (its question answered No: the whole block); a
// single value goes into the editor's text.
TEST_F(GridEntry, PasteKeyInAnOpenEditorPastesABlockOfPoints)
{
    OpenTheDialog();
    if (HasFatalFailure())
        return;
    PastePoints(
        1, QStringLiteral("0.7\t30\r\n0.8\t45"), {QStringLiteral("F2"), QStringLiteral("ctrl+v")});
    if (HasFatalFailure())
        return;
    EXPECT_EQ(CopiedCells(1, 0, 2, 1), QStringLiteral("0.7\t30\r\n0.8\t45"));

    OfferOnClipboard(QStringLiteral("5"));
    if (HasFatalFailure())
        return;
    FocusTheDialog();
    ClickCell(3, 0);
    Type(QStringLiteral("0."));
    Keys({}, {QStringLiteral("ctrl+v"), QStringLiteral("Return")});
    EXPECT_EQ(CopiedCells(3, 0, 3, 0), QStringLiteral("0.5"));
    EXPECT_TRUE(ViewableWindow(QStringLiteral("Velkonar")).isEmpty()) << "a message box";
    ExpectParametersUnchanged();
}

} // namespace
