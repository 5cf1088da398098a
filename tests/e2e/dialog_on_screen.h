#pragma once
// The real program with its "Parameters" dialog opened the way a user opens it (Alt+V,
// Return), and the helpers that find the dialog's grid on the screen and drive it with real X
// input: clicks where the cells show, typed keys, an X clipboard served by xclip. What the
// grid holds is read back by copying it, as a user would.

#include "real_program.h"

#include <QFile>
#include <QRect>
#include <vector>

// A number that xwininfo writes after the label, for example "Absolute upper-left X:".
inline int XwininfoField(const QString &info, const char *label)
{
    const QRegularExpression field(
        QRegularExpression::escape(QLatin1String(label)) + QStringLiteral("\\s+(-?\\d+)"));
    return field.match(info).captured(1).toInt();
}

// The window's inner area on the screen.
inline QRect InnerGeometry(const QString &windowId)
{
    const QString info = Output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId});
    return QRect(XwininfoField(info, "Absolute upper-left X:"),
        XwininfoField(info, "Absolute upper-left Y:"), XwininfoField(info, "Width:"),
        XwininfoField(info, "Height:"));
}

// Where the grid's cells show, found in a picture of the dialog from the grey lines that the
// grid draws under and right of every cell.
class GridCells
{
public:
    bool Find(const QImage &dialog, QPoint dialogPosition)
    {
        const QRgb line = qRgb(128, 128, 128);
        m_origin = dialogPosition;
        m_rowLines.clear();
        m_colLines.clear();
        for (int y = 0; y < dialog.height(); ++y) {
            int run = 0;
            for (int x = 0; x < dialog.width() && run < kMinLine; ++x) {
                run = dialog.pixel(x, y) == line ? run + 1 : 0;
                if (run == kMinLine) {
                    if (m_rowLines.empty())
                        m_left = x - kMinLine + 1;
                    m_rowLines.push_back(y);
                }
            }
        }
        if (m_rowLines.size() < 4)
            return false;
        const int y = (m_rowLines[0] + m_rowLines[1]) / 2;
        for (int x = m_left; x < dialog.width(); ++x) {
            if (dialog.pixel(x, y) == line && (m_colLines.empty() || x > m_colLines.back() + 1))
                m_colLines.push_back(x);
        }
        return m_colLines.size() >= 2;
    }

    // The screen rectangle inside a cell's lines, in one of the rows and columns shown
    // first (the grid scrolled to its top left).
    QRect Cell(int row, int col) const
    {
        const int left = col == 0 ? m_left : m_colLines[size_t(col - 1)] + 1;
        return Between(left, m_colLines[size_t(col)] - 1, row);
    }

    // A cell of the last column, once the grid is scrolled to its right end.
    QRect LastColumnCell(int row) const
    {
        const size_t n = m_colLines.size();
        return Between(m_colLines[n - 2] + 1, m_colLines[n - 1] - 1, row);
    }

private:
    QRect Between(int left, int right, int row) const
    {
        const int top = m_rowLines[size_t(row - 1)] + 1;
        return QRect(QPoint(left, top), QPoint(right, m_rowLines[size_t(row)] - 1))
            .translated(m_origin);
    }

    static constexpr int kMinLine = 100;
    QPoint m_origin;
    int m_left = 0;
    std::vector<int> m_rowLines; // the line under row 0, row 1, ...
    std::vector<int> m_colLines; // the line right of column 0, column 1, ...
};

class DialogOnScreen : public RealProgram
{
protected:
    void TearDown() override
    {
        StopClipboardOwner();
        RealProgram::TearDown();
    }

    // The program's main window, given the keyboard.
    void StartTheProgram()
    {
        Start();
        m_frame = WaitForWindow(QStringLiteral("Untitled - Velkonar"));
        ASSERT_FALSE(m_frame.isEmpty()) << "no main window";
        Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_frame});
    }

    // View > "Parameter Box" from the keyboard, the way a user first opens the dialog.
    void ShowTheDialogFromTheViewMenu()
    {
        Keys({}, {QStringLiteral("alt+v")});
        ASSERT_TRUE(WaitFor(MenuIsOpen)) << "the View menu did not open";
        Keys({}, {QStringLiteral("Return")});
        m_dialog = WaitForWindow(QStringLiteral("Parameters"));
        ASSERT_FALSE(m_dialog.isEmpty()) << "View > Parameter Box showed no dialog";
    }

    // The program started and its dialog shown from the View menu.
    void StartWithTheDialog()
    {
        StartTheProgram();
        if (!HasFatalFailure())
            ShowTheDialogFromTheViewMenu();
    }

    // The program with its dialog open, the grid's cells found on the screen, and the
    // status panes as every paint since the start has written them.
    void OpenTheDialog()
    {
        StartWithTheDialog();
        if (HasFatalFailure())
            return;
        FindTheCells();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(WaitFor([this] {
            m_panes = StatusPanes();
            return CountPixels(m_panes, [](QRgb c) { return qGray(c) < 100; }) > 50;
        })) << "the status panes show no text";
        FocusTheDialog();
    }

    // Where the grid's cells show now.
    void FindTheCells()
    {
        ASSERT_TRUE(WaitFor([this] {
            return m_cells.Find(SettledScreenshot(m_dialog), InnerGeometry(m_dialog).topLeft());
        })) << "no grid lines in the dialog";
    }

    // The program's popup menu once it is open; empty when none opens.
    static QString OpenedMenu()
    {
        QString menu;
        WaitFor([&] {
            menu = OpenMenu();
            return !menu.isEmpty();
        });
        return menu;
    }

    // The bottom of the main window, where the six panes show N, k, Ca0 and their steps.
    QImage StatusPanes() const
    {
        const QImage frame = Screenshot(m_frame);
        return frame.copy(0, frame.height() - kPanesHeight, frame.width(), kPanesHeight);
    }

    // The panes read as they did when the dialog was opened: N, k and Ca0 are unchanged, and
    // the dialog still shows.
    void ExpectParametersUnchanged()
    {
        EXPECT_TRUE(StatusPanes() == m_panes) << "the status panes changed: N, k or Ca0 moved";
        EXPECT_FALSE(ViewableWindow(QStringLiteral("Parameters")).isEmpty())
            << "the dialog is no longer shown";
    }

    void FocusTheDialog()
    {
        Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_dialog});
    }

    // Moves the pointer and waits until it is there.
    static void MovePointer(QPoint at)
    {
        const QString x = QString::number(at.x());
        const QString y = QString::number(at.y());
        Xdo({QStringLiteral("mousemove"), x, y});
        const QString expected = QStringLiteral("X=%1\nY=%2\n").arg(x, y);
        WaitFor([&] {
            return Xdo({QStringLiteral("getmouselocation"), QStringLiteral("--shell")})
                .startsWith(expected);
        });
    }

    void ClickCell(int row, int col, int button = 1, bool shift = false)
    {
        MovePointer(m_cells.Cell(row, col).center());
        if (shift)
            Xdo({QStringLiteral("keydown"), QStringLiteral("shift")});
        Xdo({QStringLiteral("click"), QString::number(button)});
        if (shift)
            Xdo({QStringLiteral("keyup"), QStringLiteral("shift")});
    }

    static void Type(const QString &text)
    {
        Xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }

    // The cells of a block, copied as a user copies them with the keys (clicks so soon after
    // others could make a double-click, which opens an editor): Ctrl+Home, the arrows to the
    // top left, Shift and the arrows to the bottom right, Ctrl+C. The clipboard once the
    // program has put something there.
    QString CopiedCells(int top, int left, int bottom, int right)
    {
        OfferOnClipboard(QStringLiteral("(nothing copied)"));
        if (HasFatalFailure())
            return {};
        FocusTheDialog();
        QStringList keys {QStringLiteral("ctrl+Home")};
        keys += QStringList(top, QStringLiteral("Down"));
        keys += QStringList(left, QStringLiteral("Right"));
        keys += QStringList(bottom - top, QStringLiteral("shift+Down"));
        keys += QStringList(right - left, QStringLiteral("shift+Right"));
        Keys({}, keys << QStringLiteral("ctrl+c"));
        m_clipboardOwner.waitForFinished(20000);
        QString text;
        WaitFor([&] {
            text = Clipboard();
            return text != QLatin1String("(nothing copied)");
        });
        return text;
    }

    // Puts the text on the X clipboard, served by an xclip of this test until the program
    // takes the clipboard over.
    void OfferOnClipboard(const QString &text)
    {
        StopClipboardOwner();
        QFile file(m_dir.filePath(QStringLiteral("clipboard.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        m_clipboardOwner.setStandardOutputFile(QProcess::nullDevice());
        m_clipboardOwner.setStandardErrorFile(QProcess::nullDevice());
        m_clipboardOwner.start(QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-quiet"),
                QStringLiteral("-i"), file.fileName()});
        ASSERT_TRUE(m_clipboardOwner.waitForStarted(5000)) << "xclip did not start";
        ASSERT_TRUE(WaitFor([&] { return Clipboard() == text; }))
            << "xclip did not take the clipboard";
    }

    void StopClipboardOwner()
    {
        if (m_clipboardOwner.state() != QProcess::NotRunning) {
            m_clipboardOwner.kill();
            m_clipboardOwner.waitForFinished(5000);
        }
    }

    static constexpr int kPanesHeight = 16;
    QString m_frame;
    QString m_dialog;
    QImage m_panes;
    GridCells m_cells;
    QProcess m_clipboardOwner;
};
