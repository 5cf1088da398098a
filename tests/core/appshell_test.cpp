// The tool as it starts: the frame, its bars, the first paint, the command line, the file
// keys and the profile.
#include "shell_fixture.h"

#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/commandids.h"
#include "platform/filedialog.h"
#include "platform/recentfilelist.h"
#include "platform/statusbar.h"
#include "res/resource.h"
#include "support/msgbox_answer.h"

#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>
#include <QTest>
#include <QToolBar>

namespace {

// Answers the file dialogs of a test in turn, keeping what they asked.
class FileDialogAnswers
{
public:
    // The constructor installs the dialog hook and the destructor clears it with an empty one, so
    // each instance must be scoped to the key presses whose dialogs it answers; any dialog raised
    // after it is gone no longer sees these answers.
    explicit FileDialogAnswers(std::vector<std::string> answers)
        : m_answers(std::move(answers))
    {
        // The hook captures this, so the object must outlive every dialog raised while it is
        // installed; each request is stored before it is answered, so m_requests also counts
        // dialogs that were left unanswered.
        AfxSetFileDialogHook([this](const FileDialogRequest &request, std::string &path) {
            m_requests.push_back(request);
            // With one answer, the second request finds 2 requests against 1 answer and returns
            // false, as if Cancel were pressed, leaving path as it was.
            if (m_requests.size() > m_answers.size())
                return false;
            // The answer used is the one at the request's position: the first request gets
            // m_answers[0].
            path = m_answers[m_requests.size() - 1];
            // An empty answer also counts as Cancel, which is how the Save test's last block
            // dismisses the dialog.
            return !path.empty();
        });
    }
    ~FileDialogAnswers() { AfxSetFileDialogHook({}); }
    std::vector<FileDialogRequest> m_requests;

private:
    std::vector<std::string> m_answers;
};

// A file that cannot be opened reads as "<missing>", so a missing file is told apart from an empty
// one in a failed comparison.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

using AppStart = AppShellTest;

TEST_F(AppStart, PlainStartShowsTheFrameWithItsBarsAndPaintsThePanes)
{
    ASSERT_TRUE(Start());
    auto *window = qobject_cast<QMainWindow *>(Frame()->GetWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled - Velkonar"));
    EXPECT_EQ(window->centralWidget(), View()->GetWidget());
    EXPECT_STREQ(theApp.m_pszAppName, "Velkonar");

    auto *toolBar = qobject_cast<QToolBar *>(Frame()->m_wndToolBar.GetWidget());
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(window->toolBarArea(toolBar), Qt::TopToolBarArea);
    int buttons = 0;
    for (int i = 0; i < Frame()->m_wndToolBar.GetCount(); ++i)
        buttons += Frame()->m_wndToolBar.GetItemID(i) != 0 ? 1 : 0;
    // Items with ID 0 are not counted as buttons, so these two lines together say that 7 of the 25
    // toolbar items have ID 0.
    EXPECT_EQ(Frame()->m_wndToolBar.GetCount(), 25);
    EXPECT_EQ(buttons, 18);
    EXPECT_TRUE(Frame()->m_wndToolBar.GetItemAction(0)->toolTip().isEmpty());

    // All six status panes must share ID 1, the normal style and a width of 125 before any paint.
    ASSERT_EQ(g_wndStatusBar.GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        UINT id = 0, style = 0;
        int width = 0;
        g_wndStatusBar.GetPaneInfo(i, id, style, width);
        EXPECT_EQ(id, 1u);
        EXPECT_EQ(style, SBPS_NORMAL);
        EXPECT_EQ(width, 125);
    }

    // The pane texts are written by the paint from the parameter values. The last label has a
    // space before "=", unlike the others, and the test expects it exactly as painted.
    PaintView();
    const char *panes[] = {"N= 1", "k= 0.05", "Ca0= 1", "N Inc= 0.1", "k Inc= 0.01", "Ca0 Inc = 1"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g_wndStatusBar.GetPaneText(i), panes[i]);
    // The first paint ties the parameter box to the view and creates the dialog, but leaves it
    // hidden.
    EXPECT_EQ(g_paramBox.m_pView, View());
    EXPECT_EQ(g_pParamBoxWnd, &g_paramBox) << "the first paint makes the dialog";
    EXPECT_FALSE(g_paramBox.IsWindowVisible());
}

TEST_F(AppStart, EditAndPaneKeysHaveNoHandlerOnTheFramesRoute)
{
    ASSERT_TRUE(Start());
    struct Case
    {
        UINT id;
        BOOL enabled;
    } cases[] = {{ID_FILE_NEW, TRUE}, {ID_FILE_OPEN, TRUE}, {ID_FILE_SAVE, TRUE},
        {ID_APP_EXIT, TRUE}, {ID_VIEW_PARAMETER_BOX, TRUE}, {ID_EDIT_UNDO, FALSE},
        {ID_EDIT_CUT, FALSE}, {ID_EDIT_COPY, FALSE}, {ID_EDIT_PASTE, FALSE}, {ID_NEXT_PANE, FALSE},
        {ID_PREV_PANE, FALSE}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        CCmdUI state;
        state.m_nID = c.id;
        // The TRUE argument asks for a command with no handler on the frame's route to come out
        // disabled, which is what the FALSE rows expect.
        state.DoUpdate(Frame(), TRUE);
        EXPECT_EQ(state.m_bEnabled, c.enabled);
    }
}

// What each command line does to the start: whether the program goes on, the document's
// title, and the messages it shows.
TEST_F(AppStart, CommandLines)
{
    const QString existing = TempFile("run1.dat", "measured");
    const std::string missing = m_dir.filePath(QStringLiteral("nothing-here.dat")).toStdString();
    struct Case
    {
        std::vector<std::string> args;
        BOOL goesOn;
        const char *title; // null: no frame is left
        const char *message; // null: no message box
    } cases[] = {
        {{}, TRUE, "Untitled", nullptr},
        {{existing.toStdString()}, TRUE, "run1.dat", nullptr},
        {{missing}, FALSE, nullptr, "Cannot open"},
        {{"-Embedding"}, TRUE, "Untitled", nullptr},
        {{"/Automation"}, TRUE, "Untitled", nullptr},
        {{"-dde"}, TRUE, "Untitled", nullptr},
        {{"-Unregister"}, FALSE, nullptr, "System registry entries have been removed"},
        {{"/unregserver", "-Embedding"}, FALSE, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("(nothing)") : c.args[0]);
        // The answerer is declared inside the loop, so it collects the message box texts of this
        // one case only.
        ScopedMessageBoxAnswer boxes;
        const BOOL goesOn = Start(c.args);
        EXPECT_EQ(goesOn, c.goesOn);
        // Frame and title are checked only when the case expects the program to go on with a
        // document.
        if (c.title) {
            ASSERT_NE(Doc(), nullptr);
            EXPECT_EQ(Doc()->GetTitle(), c.title);
            EXPECT_TRUE(Frame()->IsWindowVisible());
        }
        if (c.message) {
            ASSERT_EQ(boxes.texts().size(), 1u);
            EXPECT_NE(boxes.texts()[0].find(c.message), std::string::npos) << boxes.texts()[0];
        } else {
            EXPECT_TRUE(boxes.texts().empty());
        }
        // Each case is torn down by hand, so the next Start begins without the previous frame and
        // document.
        TearDown();
    }
}

TEST_F(AppStart, SaveWritesAnEmptyFileAndOpenChangesOnlyTheTitle)
{
    ASSERT_TRUE(Start());
    QWidget *window = Frame()->GetWidget();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The value 2.5 is checked again after the Open, to show that the file keys leave the
    // parameters untouched.
    g_paramBox.m_N = 2.5; // the store and the plot are untouched by the file keys

    const QString saved = m_dir.filePath(QStringLiteral("Untitled"));
    {
        FileDialogAnswers dialogs({saved.toStdString()});
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(dialogs.m_requests.size(), 1u);
        // A Save request has bOpen false and offers the document's name, "Untitled", as the file
        // name.
        EXPECT_FALSE(dialogs.m_requests[0].bOpen);
        EXPECT_EQ(dialogs.m_requests[0].strFileName, "Untitled");
    }
    EXPECT_TRUE(QFileInfo::exists(saved));
    // Size 0: the Save writes the file but puts no data in it.
    EXPECT_EQ(QFileInfo(saved).size(), 0);
    EXPECT_EQ(Doc()->GetTitle(), "Untitled");

    const QString other = TempFile("kinetics.csv", "0.1\t5\r\n");
    {
        FileDialogAnswers dialogs({other.toStdString()});
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(dialogs.m_requests.size(), 1u);
        EXPECT_TRUE(dialogs.m_requests[0].bOpen);
        EXPECT_EQ(dialogs.m_requests[0].strFilter, "All Files (*.*)");
    }
    EXPECT_EQ(Doc()->GetTitle(), "kinetics.csv");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("kinetics.csv - Velkonar"));
    // Open reads the file without rewriting it; its bytes, tab and CRLF included, stay as they
    // were.
    EXPECT_EQ(Contents(other), QByteArray("0.1\t5\r\n"));
    EXPECT_EQ(g_paramBox.m_N, 2.5);

    // Save of the opened file asks for a new name instead of emptying it; Cancel keeps it.
    {
        FileDialogAnswers dialogs({""});
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(dialogs.m_requests.size(), 1u);
    }
    EXPECT_EQ(Contents(other), QByteArray("0.1\t5\r\n"));

    // Exiting writes the recent file list to the profile, newest first: File1 holds the opened
    // file and File2 the saved one.
    ExitApp();
    QSettings profile(ProfilePath(), QSettings::IniFormat);
    EXPECT_EQ(profile.value(QStringLiteral("Recent File List/File1")).toString(), other);
    EXPECT_EQ(profile.value(QStringLiteral("Recent File List/File2")).toString(), saved);
}

} // namespace
