// The program's entry: the QApplication, the application's start-up, its message loop and
// its end.
#include "platform/winapp.h"
#include "platform/wnd.h"

#include <QApplication>
#include <clocale>
#include <memory>

int CWinApp::Run()
{
    QApplication::exec();
    return ExitInstance();
}

namespace {

// The QApplication sees only the program's name: it would take its own options ("-name",
// "-reverse", "-qwindowtitle", ...) out of the command line, which belongs to the
// application's parser word for word. Qt's settings stay reachable through its environment
// variables. Qt keeps the array for the QApplication's whole life.
std::unique_ptr<QApplication> MakeQtApplication(char *programName)
{
    static char noName[] = "";
    static int qtArgc = 1;
    static char *qtArgv[] = {noName, nullptr};
    qtArgv[0] = programName ? programName : noName;
    return std::make_unique<QApplication>(qtArgc, qtArgv);
}

} // namespace

int AfxWinMain(int argc, char **argv)
{
    CWinApp *app = AfxGetApp();
    if (!app)
        return -1;
    // Tests run their own QApplication; the program makes its one here.
    std::unique_ptr<QApplication> qtApp;
    if (!QCoreApplication::instance())
        qtApp = MakeQtApplication(argc > 0 && argv[0] ? argv[0] : nullptr);
    // Constructing the QApplication set the C library's locale from the environment. Numbers
    // are written and read with the period whatever the user's locale, so the numeric
    // category goes back to "C" (the rest, such as the character set, stays the user's).
    std::setlocale(LC_NUMERIC, "C");
    // The loop ends when the main frame is destroyed, not when some window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    app->m_argc = argc;
    app->m_argv = argv;
    app->InitAppName();
    // Message boxes are captioned with the application's title.
    QCoreApplication::setApplicationName(QString::fromUtf8(app->m_pszAppName));

    int exitCode = 0;
    if (!app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        exitCode = app->ExitInstance();
    } else {
        exitCode = app->Run();
    }
    if (app->m_pMainWnd)
        app->m_pMainWnd->DestroyWindow();
    // Widgets of destroyed windows go now, while the QApplication still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}
