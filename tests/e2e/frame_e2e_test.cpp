// The real program's frame as a window manager sees it.
#include "real_program.h"

namespace {

using Frame = RealProgram;

// The six status panes need more than 750 pixels; they used to set the frame's minimum width,
// which a window manager enforces. The frame now goes as narrow as the user makes it.
TEST_F(Frame, CanBeMadeNarrowerThanItsStatusPanes)
{
    Start();
    const QString frame = WaitForWindow(QStringLiteral("Untitled - Velkonar"));
    ASSERT_FALSE(frame.isEmpty());
    const QString hints = Output(
        QStringLiteral("xprop"), {QStringLiteral("-id"), frame, QStringLiteral("WM_NORMAL_HINTS")});
    const QRegularExpressionMatch minimum
        = QRegularExpression(QStringLiteral("minimum size: (\\d+) by (\\d+)")).match(hints);
    ASSERT_TRUE(minimum.hasMatch()) << hints.toStdString();
    EXPECT_LE(minimum.captured(1).toInt(), 300);

    Output(QStringLiteral("xdotool"),
        {QStringLiteral("windowsize"), QStringLiteral("--sync"), frame, QStringLiteral("300"),
            QStringLiteral("400")});
    const QString geometry
        = Output(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), frame});
    EXPECT_TRUE(geometry.contains(QStringLiteral("Geometry: 300x400"))) << geometry.toStdString();
    EXPECT_EQ(m_program.state(), QProcess::Running);
}

} // namespace
