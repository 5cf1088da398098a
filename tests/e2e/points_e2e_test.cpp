// Measured points typed, pasted, cut and copied in the real program's grid with real X input:
// xdotool clicks the cells where they show on the screen and presses the keys, xclip owns and
// reads the X clipboard. Nothing here reaches into the program: what the grid holds is read
// back by copying it, what a message box says by selecting its text with the mouse, and the
// parameters by the status panes, which must look as they did before.
#include "dialog_on_screen.h"

namespace {

bool IsDark(QRgb c)
{
    return qGray(c) < 100;
}

class PointsGrid : public DialogOnScreen
{
protected:
    // Whether the first window is stacked above the second (the root's children are listed
    // from the top down).
    static bool IsAbove(const QString &upper, const QString &lower)
    {
        const QString tree = Output(QStringLiteral("xwininfo"),
            {QStringLiteral("-root"), QStringLiteral("-children"), QStringLiteral("-int")});
        const auto at = [&tree](const QString &id) {
            return tree.indexOf(QRegularExpression(
                QStringLiteral("^\\s+%1 ").arg(id), QRegularExpression::MultilineOption));
        };
        return at(upper) >= 0 && at(lower) >= 0 && at(upper) < at(lower);
    }

    // The text of a message box, selected with a triple click on its first line (which
    // selects the whole paragraph) and read back from the X primary selection.
    QString BoxTextOnceItIs(const QString &box, const QString &expected)
    {
        QPoint firstLine;
        if (!WaitFor([&] { return FirstTextLine(Screenshot(box), &firstLine); }))
            return QStringLiteral("<no text in the box>");
        MovePointer(InnerGeometry(box).topLeft() + firstLine);
        Xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"),
            QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("1")});
        return ClipboardOnceItIs(expected, "primary");
    }

    // A point on the first line of dark text in the middle third of a picture (a message
    // box's icon is on the left, its buttons below the text).
    static bool FirstTextLine(const QImage &shot, QPoint *pAt)
    {
        int top = -1;
        int x = -1;
        for (int y = 0; y < shot.height(); ++y) {
            bool dark = false;
            for (int col = shot.width() / 3; col < 2 * shot.width() / 3 && !dark; ++col) {
                if (IsDark(shot.pixel(col, y))) {
                    dark = true;
                    x = x < 0 ? col : x;
                }
            }
            if (dark && top < 0) {
                top = y;
            } else if (!dark && top >= 0) {
                *pAt = QPoint(x, (top + y) / 2);
                return true;
            }
        }
        return false;
    }
};

// One click on a cell gives the grid the keyboard: the keys typed next fill the cells, Tab
// moves to the next cell, and Enter stores the value without closing the dialog or reaching
// any field of the parameters.
TEST_F(PointsGrid, ClickThenTypedPointsGoIntoTheGrid)
{
    OpenTheDialog();
    if (HasFatalFailure())
        return;
    FocusTheDialog();
    ClickCell(1, 0);
    Type(QStringLiteral("0.5"));
    Keys({}, {QStringLiteral("Tab")});
    Type(QStringLiteral("10"));
    Keys({}, {QStringLiteral("Return")});

    ClickCell(1, 0);
    ClickCell(1, 1, 1, true);
    Keys({}, {QStringLiteral("ctrl+c")});
    EXPECT_EQ(ClipboardOnceItIs(QStringLiteral("0.5\t10")), QStringLiteral("0.5\t10"));
    ExpectParametersUnchanged();
}

// The grid's right-button menu opens in front of the dialog and its Copy works: the repaint
// of the plot that the click asks for leaves the dialog where it is in the stacking.
TEST_F(PointsGrid, RightButtonMenuOpensInFrontOfTheDialog)
{
    OpenTheDialog();
    if (HasFatalFailure())
        return;
    FocusTheDialog();
    ClickCell(1, 0);
    Type(QStringLiteral("0.25"));
    Keys({}, {QStringLiteral("Return")});

    ClickCell(1, 0, 3);
    const QString menu = OpenedMenu();
    ASSERT_FALSE(menu.isEmpty()) << "no menu";
    EXPECT_TRUE(IsAbove(menu, m_dialog));
    // The repaint follows the click at once; had it raised the dialog, this would see it.
    EXPECT_FALSE(WaitFor([&] { return !IsAbove(menu, m_dialog); }, 1000))
        << "the dialog came up over the menu";

    Keys({}, {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    EXPECT_EQ(ClipboardOnceItIs(QStringLiteral("0.25")), QStringLiteral("0.25"))
        << "the menu's Copy did not copy the cell";
    ExpectParametersUnchanged();
}

// The cells show five decimals, yet a block pasted in, copied out, cut and pasted back holds
// every digit it came with.
TEST_F(PointsGrid, PastedPointsCopyAndCutBackWithEveryDigit)
{
    OpenTheDialog();
    if (HasFatalFailure())
        return;
    const QString block = QStringLiteral("0.000004\t10\r\n0.123456789\t12.3456789");
    OfferOnClipboard(block);
    if (HasFatalFailure())
        return;
    FocusTheDialog();
    ClickCell(1, 0);
    ClickCell(2, 1, 1, true);
    Keys({}, {QStringLiteral("ctrl+v"), QStringLiteral("ctrl+c")});
    // xclip ends once the program owns the clipboard: what it holds now comes from the grid.
    EXPECT_TRUE(m_clipboardOwner.waitForFinished(20000)) << "Ctrl+C did not take the clipboard";
    EXPECT_EQ(ClipboardOnceItIs(block), block) << "copied";

    OfferOnClipboard(QStringLiteral("something else"));
    if (HasFatalFailure())
        return;
    FocusTheDialog();
    Keys({}, {QStringLiteral("ctrl+x")});
    EXPECT_TRUE(m_clipboardOwner.waitForFinished(20000)) << "Ctrl+X did not take the clipboard";
    EXPECT_EQ(ClipboardOnceItIs(block), block) << "cut";
    // Pasted back, and copied with the empty row below, so that the text differs from the cut.
    Keys({}, {QStringLiteral("ctrl+v"), QStringLiteral("shift+Down"), QStringLiteral("ctrl+c")});
    const QString withRowBelow = block + QStringLiteral("\r\n\t");
    EXPECT_EQ(ClipboardOnceItIs(withRowBelow), withRowBelow) << "cut, pasted back and copied";
    EXPECT_TRUE(ViewableWindow(QStringLiteral("Velkonar")).isEmpty()) << "no message box";
    ExpectParametersUnchanged();
}

// 150 lines pasted at row 1 into a grid of 100 point rows: the kit asks whether to truncate
// to the one selected cell; after No, rows 1 to 100 are filled and a message says what was
// left out.
TEST_F(PointsGrid, PasteOfMoreLinesThanFitFillsTheGridAndSaysWhatWasLeftOut)
{
    OpenTheDialog();
    if (HasFatalFailure())
        return;
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("%1\t%2").arg(i).arg(10 * i);
    OfferOnClipboard(lines.join(QLatin1String("\r\n")));
    if (HasFatalFailure())
        return;
    FocusTheDialog();
    ClickCell(1, 0);
    Keys({}, {QStringLiteral("ctrl+v")});

    const QString question = WaitForMessageBox();
    ASSERT_FALSE(question.isEmpty()) << "no question";
    const QString truncate = QStringLiteral("The dimensions of the data on the clipboard is larger "
                                            "than the selected region. Truncate clipboard data?");
    EXPECT_EQ(BoxTextOnceItIs(question, truncate), truncate);
    EXPECT_TRUE(PressUntilClosed(question, QStringLiteral("n")));

    const QString report = WaitForMessageBox(question);
    ASSERT_FALSE(report.isEmpty()) << "nothing said about the 50 lines left out";
    const QString leftOut
        = QStringLiteral("50 lines of the clipboard fell outside the grid and were not pasted.");
    EXPECT_EQ(BoxTextOnceItIs(report, leftOut), leftOut);
    EXPECT_TRUE(PressUntilClosed(report, QStringLiteral("Return")));

    StopClipboardOwner();
    FocusTheDialog();
    ClickCell(1, 0);
    // Rows 1 to 100 of the conversion and time columns, selected with the keys (a move with
    // Ctrl does not extend the selection, so it takes one Shift+Down per row).
    QStringList keys(99, QStringLiteral("shift+Down"));
    keys << QStringLiteral("shift+Right") << QStringLiteral("ctrl+c");
    Keys({}, keys);
    const QString first100 = lines.mid(0, 100).join(QLatin1String("\r\n"));
    const QString copied = ClipboardOnceItIs(first100);
    EXPECT_EQ(copied.count(QLatin1String("\r\n")), 99);
    EXPECT_EQ(copied, first100);
    ExpectParametersUnchanged();
}

} // namespace
