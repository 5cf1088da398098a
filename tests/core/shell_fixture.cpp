/*
 * Runs the application object through each test's life. SetUp sends user-scope settings (INI,
 * native and the XDG config home) into the test's temporary folder and registers resources. Start
 * builds an argv and runs InitInstance. TearDown destroys the main window and the parameter
 * dialog's window and flushes deferred deletions. Frame, View and Doc each derive from the one
 * before, so each returns null until Start has made a main window. Plot state is reset before and
 * after every test.
 */
#include "shell_fixture.h"

#include "params/ParamBox.h"
#include "plot_fixture.h"
#include "res/AppResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QWidget>

void AppShellTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // Profiles of this test live in its own folder, never in the user's.
    const QString config = m_dir.filePath(QStringLiteral("config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    RegisterAppResources();
    ResetPlotState();
}

void AppShellTest::TearDown()
{
    if (theApp.m_pMainWnd)
        theApp.m_pMainWnd->DestroyWindow();
    // The dialog's window goes with its owner; the store object stays for the next test.
    if (g_paramBox.GetSafeHwnd())
        g_paramBox.DestroyWindow();
    // Deletions posted by the windows destroyed above run now, so none of them reach the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetPlotState();
}

BOOL AppShellTest::Start(std::vector<std::string> args)
{
    m_args = std::move(args);
    m_args.insert(m_args.begin(), "velkonar");
    // m_argv points into m_args' own strings, so m_args must not change while theApp holds m_argv.
    m_argv.clear();
    for (std::string &arg : m_args)
        m_argv.push_back(arg.data());
    // As in C's argv, the list ends with a null pointer that argc does not count.
    m_argv.push_back(nullptr);
    theApp.m_argc = int(m_args.size());
    theApp.m_argv = m_argv.data();
    theApp.m_nCmdShow = SW_SHOWNORMAL;
    return theApp.InitInstance();
}

void AppShellTest::PaintView()
{
    ASSERT_NE(View(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()->GetWidget()));
    View()->UpdateWindow();
}

void AppShellTest::ExitApp()
{
    if (theApp.m_pMainWnd)
        theApp.m_pMainWnd->SendMessage(WM_CLOSE);
    theApp.ExitInstance();
}

CMainFrame *AppShellTest::Frame() const
{
    return static_cast<CMainFrame *>(theApp.m_pMainWnd);
}

CVelkonarView *AppShellTest::View() const
{
    return Frame() ? static_cast<CVelkonarView *>(Frame()->GetActiveView()) : nullptr;
}

CVelkonarDoc *AppShellTest::Doc() const
{
    return View() ? View()->GetDocument() : nullptr;
}

QString AppShellTest::ProfilePath() const
{
    return m_dir.filePath(
        QStringLiteral("config/Local AppWizard-Generated Applications/Velkonar.conf"));
}

QString AppShellTest::TempFile(const char *name, const QByteArray &content) const
{
    const QString path = m_dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    // If the file cannot be opened, the path is still returned and nothing is written.
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}
