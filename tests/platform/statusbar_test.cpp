#include "shell_fixture.h"

#include "platform/paintdc.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using StatusBar = ShellTest;

QStatusBar *qtStatusBar(CTestFrame *frame)
{
    return qobject_cast<QStatusBar *>(frame->m_wndStatusBar.GetWidget());
}

TEST_F(StatusBar, SixFixedPanesAlongTheBottomWithNoIdleText)
{
    ASSERT_TRUE(start());
    CStatusBar &bar = frame()->m_wndStatusBar;
    ASSERT_EQ(bar.GetCount(), 6);
    auto *window = qobject_cast<QMainWindow *>(frame()->GetWidget());
    EXPECT_EQ(window->statusBar(), qtStatusBar(frame()));
    const QList<QLabel *> labels = qtStatusBar(frame())->findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        UINT nID = 0, nStyle = 99;
        int cx = 0;
        bar.GetPaneInfo(i, nID, nStyle, cx);
        EXPECT_EQ(nID, 1u);
        EXPECT_EQ(nStyle, SBPS_NORMAL);
        EXPECT_EQ(labels[i]->minimumWidth(), 125);
        EXPECT_EQ(labels[i]->maximumWidth(), 125);
        EXPECT_NE(bar.GetPaneText(i), "Ready");
    }
    EXPECT_TRUE(qtStatusBar(frame())->currentMessage().isEmpty());
}

// The six panes need 750 pixels and more; the frame still goes as narrow as the user makes
// it, and the panes keep their widths, cut off at the right.
TEST_F(StatusBar, FrameNarrowerThanThePanesCutsThemOffAtTheRight)
{
    ASSERT_TRUE(start());
    QWidget *window = frame()->GetWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_LT(window->minimumSizeHint().width(), 300);
    window->resize(300, window->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->width(), 300);
    QStatusBar *bar = qtStatusBar(frame());
    EXPECT_LE(bar->width(), 300);
    const QList<QLabel *> labels = bar->findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 6);
    int left = -1;
    for (QLabel *label : labels) {
        EXPECT_EQ(label->width(), 125);
        const int x = label->mapTo(bar, QPoint(0, 0)).x();
        EXPECT_GT(x, left) << "side by side from the left";
        left = x;
    }
    EXPECT_GT(left, bar->width()) << "the last pane lies beyond the bar's right edge";

    // Wider than the panes, they stay packed from the left.
    window->resize(1000, window->height());
    QCoreApplication::processEvents();
    for (int i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->width(), 125);
        const int x = labels[i]->mapTo(bar, QPoint(0, 0)).x();
        const int gap = i == 0 ? x : x - labels[i - 1]->mapTo(bar, QPoint(125, 0)).x();
        EXPECT_LE(gap, 10) << i;
    }
    EXPECT_LT(labels.last()->mapTo(bar, QPoint(125, 0)).x(), bar->width()) << "all shown again";
}

TEST_F(StatusBar, PaneTextsWrittenDuringThePaintShowAtOnce)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()->GetWidget()));
    view()->UpdateWindow();
    EXPECT_EQ(frame()->m_wndStatusBar.GetPaneText(0), "draw " + std::to_string(view()->draws));
    EXPECT_TRUE(frame()->m_wndStatusBar.SetPaneText(5, "Ca0 Inc = 1"));
    EXPECT_EQ(frame()->m_wndStatusBar.GetPaneText(5), "Ca0 Inc = 1");
    EXPECT_FALSE(frame()->m_wndStatusBar.SetPaneText(6, "beyond the panes"));
}

// Every paint of the plot writes all the panes; a pane whose text stays the same must not
// cost the window another repaint pass.
TEST_F(StatusBar, OnlyAChangedPaneTextRepaintsThePane)
{
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()->GetWidget()));
    CStatusBar &bar = frame()->m_wndStatusBar;
    ASSERT_TRUE(bar.SetPaneText(3, "N Inc= 0.1"));
    QCoreApplication::processEvents();
    qtStatusBar(frame())->findChildren<QLabel *>().at(3)->installEventFilter(&counter);

    EXPECT_TRUE(bar.SetPaneText(3, "N Inc= 0.1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    EXPECT_TRUE(bar.SetPaneText(3, "N Inc= 0.2"));
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    EXPECT_EQ(bar.GetPaneText(3), "N Inc= 0.2");
}

// Counts the repaint passes of a window and the paints of a widget in it, and keeps the
// text a label showed at its last paint.
struct PassesAndPaints : QObject
{
    int passes = 0;
    int paints = 0;
    QString paintedText;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++passes;
        auto *label = qobject_cast<QLabel *>(watched);
        if (label && event->type() == QEvent::Paint) {
            ++paints;
            paintedText = label->text();
        }
        return false;
    }
    // Runs the event loop until several rounds in a row bring no more pass: a pass may
    // follow a chain of events posted one after the other.
    void settle()
    {
        for (int quiet = 0; quiet < 10; ++quiet) {
            const int before = passes;
            QCoreApplication::processEvents();
            if (passes != before)
                quiet = -1;
        }
    }
};

// A paint of the view that changes a pane shows the new text in the pane, and the window then
// comes to rest: the write costs at most the one further pass that paints the pane.
TEST_F(StatusBar, APaneThePaintChangesShowsItsNewTextAndTheWindowComesToRest)
{
    ASSERT_TRUE(start());
    QWidget *window = frame()->GetWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    PassesAndPaints watch;
    window->installEventFilter(&watch);
    QLabel *pane = qtStatusBar(frame())->findChildren<QLabel *>().at(0);
    pane->installEventFilter(&watch);
    view()->Invalidate(TRUE);
    watch.settle();

    for (int change = 0; change < 3; ++change) {
        SCOPED_TRACE(change);
        watch.passes = watch.paints = 0;
        view()->Invalidate(TRUE);
        watch.settle();
        const QString written = QString::fromStdString("draw " + std::to_string(view()->draws));
        EXPECT_LE(watch.passes, 2);
        EXPECT_GE(watch.paints, 1);
        EXPECT_EQ(watch.paintedText, written);
        EXPECT_EQ(frame()->m_wndStatusBar.GetPaneText(0), written.toStdString());
    }
}

// A pane written during a paint that its window does not repaint (here another window's)
// still shows its new text, in a pass of its own.
TEST_F(StatusBar, APaneWrittenDuringAnotherWindowsPaintIsRepaintedAfterIt)
{
    // Writes the pane from the paint of its window.
    struct PaneWriter : QObject
    {
        CWnd *wnd = nullptr;
        CStatusBar *bar = nullptr;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                CPaintDC dc(wnd);
                bar->SetPaneText(2, "k = 0.5");
            }
            return false;
        }
    };
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()->GetWidget()));
    PassesAndPaints watch;
    qtStatusBar(frame())->findChildren<QLabel *>().at(2)->installEventFilter(&watch);
    QCoreApplication::processEvents();

    CWnd other;
    ASSERT_TRUE(other.Create(nullptr, "other", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    PaneWriter writer;
    writer.wnd = &other;
    writer.bar = &frame()->m_wndStatusBar;
    other.GetWidget()->installEventFilter(&writer);
    other.GetWidget()->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.paintedText == QLatin1String("k = 0.5"); }));
    other.DestroyWindow();
}

TEST_F(StatusBar, StatusTipsOfMenusAndButtonsWriteNothing)
{
    ASSERT_TRUE(start());
    QStatusTipEvent tip(QStringLiteral("Runs the view's command"));
    QCoreApplication::sendEvent(frame()->m_wndToolBar.GetWidget(), &tip);
    EXPECT_TRUE(qtStatusBar(frame())->currentMessage().isEmpty());
}

TEST(StatusBarObject, LivesWithoutWindowAndAfterIt)
{
    CStatusBar bar; // a global of the tool exists before its window and after it
    EXPECT_EQ(bar.GetCount(), 0);
    EXPECT_FALSE(bar.SetPaneText(0, "x"));
    EXPECT_EQ(bar.GetPaneText(0), "");
    {
        CWnd parent;
        ASSERT_TRUE(parent.Create(nullptr, "parent", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
        ASSERT_TRUE(bar.Create(&parent));
        const UINT ids[] = {0, 1};
        bar.SetIndicators(ids, 2);
        EXPECT_TRUE(bar.SetPaneText(1, "x"));
    }
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(bar.SetPaneText(1, "gone with its window"));
}

} // namespace
