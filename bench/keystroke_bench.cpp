// A keystroke in the "Parameters" dialog's k field to the finished repaint, in the program's
// own frame with the dialog open, four lines and 100 points shown, beside a minimal Qt window
// that redraws the same picture when a line edit of its own changes. The keys alternate
// between typing a digit and deleting it, so the picture stays the same from pair to pair.

#include "plot_picture.h"
#include "support/plot_scene.h"

#include "app/MainFrm.h"
#include "app/Velkonar.h"
#include "params/ParamBox.h"
#include "platform/dc.h"
#include "plot/VelkonarView.h"
#include "res/AppResources.h"
#include "res/resource.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the repaint passes that reach the watched windows.
class RepaintPasses : public QObject
{
public:
    int count = 0;

    void Watch(QWidget *window) { window->installEventFilter(this); }
    // Runs the event loop until several rounds in a row pass with no repaint pass: the
    // repaint that the change asked for, and any further pass it caused (maybe at the end
    // of a chain of events posted one after the other), are finished.
    void Settle()
    {
        for (int quiet = 0; quiet < 10; ++quiet) {
            const int before = count;
            QCoreApplication::processEvents();
            if (count != before)
                quiet = -1;
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

// One key into the field: a digit on even steps, Backspace on odd ones.
void Keystroke(QWidget *field, long step)
{
    if (step % 2 == 0)
        QTest::keyClick(field, Qt::Key_1);
    else
        QTest::keyClick(field, Qt::Key_Backspace);
}

// The program started as the user starts it, with its profile in a folder of its own; the
// dialog shown, four lines and 100 points in the grid, and the k field focused with the
// cursor at its end.
class RunningProgram
{
public:
    RunningProgram()
    {
        const QString config = m_dir.filePath(QStringLiteral("config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
        RegisterAppResources();
        m_argv = {m_name.data(), nullptr};
        theApp.m_argc = 1;
        theApp.m_argv = m_argv.data();
        theApp.m_nCmdShow = SW_SHOWNORMAL;
        theApp.InitInstance();
        Frame()->resize(1280, 900);
        (void)QTest::qWaitForWindowExposed(Frame());
        g_bParamBoxVisible = 1;
        m_passes.Watch(Frame());
        View()->Invalidate(TRUE); // the paint makes the dialog and shows it
        m_passes.Settle();
        ShowFourLines();
        if (g_pPointsData != nullptr)
            FillHundredPoints(*g_pPointsData);
        g_paramBox.UpdateData(FALSE);
        m_passes.Watch(g_paramBox.GetWidget());
        View()->Invalidate(TRUE); // the points are in use from the second paint on
        m_passes.Settle();
        View()->Invalidate(TRUE);
        m_passes.Settle();
        Field()->setFocus();
        Field()->end(false);
    }
    ~RunningProgram()
    {
        if (theApp.m_pMainWnd)
            theApp.m_pMainWnd->DestroyWindow();
        if (g_paramBox.GetSafeHwnd())
            g_paramBox.DestroyWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next start makes its dialog anew.
        g_bParamBoxVisible = 0;
        g_pParamBoxWnd = nullptr;
        g_paramBox.m_pView = nullptr;
        g_pPointsData = nullptr;
    }

    QWidget *Frame() const { return theApp.m_pMainWnd->GetWidget(); }
    CVelkonarView *View() const
    {
        return static_cast<CVelkonarView *>(
            static_cast<CMainFrame *>(theApp.m_pMainWnd)->GetActiveView());
    }
    QLineEdit *Field() const
    {
        return qobject_cast<QLineEdit *>(g_paramBox.GetDlgItem(IDC_RATE_CONSTANT)->GetWidget());
    }

    RepaintPasses m_passes;

private:
    QTemporaryDir m_dir;
    std::string m_name = "velkonar";
    std::vector<char *> m_argv;
};

void BM_KeystrokeRepaint(benchmark::State &state)
{
    RunningProgram program;
    QLineEdit *field = program.Field();
    const int passesBefore = program.m_passes.count;
    long step = 0;
    for (auto _ : state) {
        Keystroke(field, step++);
        program.m_passes.Settle();
    }
    state.counters["passes"] = benchmark::Counter(
        double(program.m_passes.count - passesBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeystrokeRepaint)->Unit(benchmark::kMillisecond);

// A window that draws the plot's picture, recorded from the program's view.
class PictureWindow : public QWidget
{
public:
    explicit PictureWindow(PlotPicture picture)
        : m_picture(std::move(picture))
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        m_picture.Draw(painter);
    }

private:
    PlotPicture m_picture;
};

// The same picture in a window of the view's size, redrawn whenever a line edit in a second
// window changes.
void BM_KeystrokeRepaintBaseline(benchmark::State &state)
{
    std::unique_ptr<PictureWindow> window;
    QSize size;
    {
        RunningProgram program;
        CVelkonarView *view = program.View();
        size = view->GetWidget()->size();
        window = std::make_unique<PictureWindow>(
            PlotPicture::Record(view, CDC::ScreenExtents(view->GetWidget()->screen())));
    }
    window->resize(size);
    window->show();
    QLineEdit field(QStringLiteral("0.05"));
    field.show();
    (void)QTest::qWaitForWindowExposed(window.get());
    (void)QTest::qWaitForWindowExposed(&field);
    QObject::connect(&field, &QLineEdit::textChanged, window.get(), [&] { window->update(); });
    RepaintPasses passes;
    passes.Watch(window.get());
    passes.Watch(&field);
    passes.Settle();
    field.setFocus();
    field.end(false);
    const int passesBefore = passes.count;
    long step = 0;
    for (auto _ : state) {
        Keystroke(&field, step++);
        passes.Settle();
    }
    state.counters["passes"] = benchmark::Counter(
        double(passes.count - passesBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeystrokeRepaintBaseline)->Unit(benchmark::kMillisecond);

} // namespace
