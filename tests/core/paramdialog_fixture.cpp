/*
 * Helpers that find dialog controls by id and drive them with Qt test input, plus a fixture that
 * shows the plot view and waits for the parameter dialog to become active. The fixture then counts
 * paints of the view and collects message box texts. RepaintsSinceLastCheck and
 * BoxesSinceLastCheck each report only what happened since their previous call.
 */
#include "paramdialog_fixture.h"

#include "grid/xypairs.h"
#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "res/AppResources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

namespace paramdialog {

// Returns null both when no control has this id and when the control's widget is not a QLineEdit.
QLineEdit *Edit(int id)
{
    CWnd *pCtrl = g_paramBox.GetDlgItem(id);
    return pCtrl ? qobject_cast<QLineEdit *>(pCtrl->GetWidget()) : nullptr;
}

QAbstractButton *Button(int id)
{
    CWnd *pCtrl = g_paramBox.GetDlgItem(id);
    return pCtrl ? qobject_cast<QAbstractButton *>(pCtrl->GetWidget()) : nullptr;
}

std::string Text(int id)
{
    QLineEdit *edit = Edit(id);
    // Yields a marker text instead of failing, so comparisons still report the id's content.
    return edit ? edit->text().toStdString() : "<no edit>";
}

QWidget *Focused()
{
    return QApplication::focusWidget();
}

void Type(int id, const char *keys)
{
    QLineEdit *edit = Edit(id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setFocus();
    // Selecting all first makes the typed keys replace the existing text rather than insert into
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(keys));
}

void Click(int id)
{
    QAbstractButton *button = Button(id);
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

void Key(int id, Qt::Key key)
{
    CWnd *pCtrl = g_paramBox.GetDlgItem(id);
    ASSERT_NE(pCtrl, nullptr) << id;
    QTest::keyClick(pCtrl->GetWidget(), key);
}

} // namespace paramdialog

class ParamDialogTest::PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event reach the view; the filter only counts paints.
        return false;
    }
};

ParamDialogTest::ParamDialogTest() = default;
ParamDialogTest::~ParamDialogTest() = default;

void ParamDialogTest::SetUp()
{
    PlotViewTest::SetUp();
    ASSERT_TRUE(CXYPairs::RegisterWndClass(nullptr));
    RegisterAppResources();
    m_boxes = std::make_unique<ScopedMessageBoxAnswer>();
    g_bParamBoxVisible = 1;
    view->ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->GetWidget()));
    view->UpdateWindow();
    ASSERT_EQ(g_pParamBoxWnd, &g_paramBox);
    ASSERT_TRUE(QTest::qWaitForWindowActive(g_paramBox.GetWidget()));
    m_paints = std::make_unique<PaintCounter>();
    view->GetWidget()->installEventFilter(m_paints.get());
    // Discards the paints made while showing the view, so a test's first check counts only its
    // own.
    RepaintsSinceLastCheck();
}

void ParamDialogTest::TearDown()
{
    // A box that no test looked at is a failure.
    EXPECT_EQ(BoxesSinceLastCheck(), std::vector<std::string> {});
    if (g_paramBox.GetSafeHwnd())
        g_paramBox.DestroyWindow();
    m_paints.reset();
    m_boxes.reset();
    PlotViewTest::TearDown();
    // Deletes widgets scheduled with deleteLater before the plot state is reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetPlotState();
}

int ParamDialogTest::RepaintsSinceLastCheck()
{
    if (!m_paints)
        return 0;
    QCoreApplication::processEvents();
    // A second pass also handles events posted while the first was running.
    QCoreApplication::processEvents();
    const int paints = m_paints->paints;
    m_paints->paints = 0;
    return paints;
}

std::vector<std::string> ParamDialogTest::BoxesSinceLastCheck()
{
    std::vector<std::string> texts = m_boxes ? m_boxes->texts() : std::vector<std::string> {};
    // Drops texts already returned: with 3 texts and 1 seen, 2 are returned and 3 become seen.
    texts.erase(texts.begin(), texts.begin() + std::ptrdiff_t(m_boxesSeen));
    m_boxesSeen += texts.size();
    return texts;
}
