// The program's entry: the QApplication, the application's start-up, its message loop and
// its end.
#include "platform/winapp.h"
#include "platform/wnd.h"

#include <QApplication>
#include <memory>

int CWinApp::Run()
{
    QApplication::exec();
    return ExitInstance();
}

int AfxWinMain(int argc, char **argv)
{
    CWinApp *app = AfxGetApp();
    if (!app)
        return -1;
    // Tests run their own QApplication; the program makes its one here.
    std::unique_ptr<QApplication> qtApp;
    if (!QCoreApplication::instance())
        qtApp = std::make_unique<QApplication>(argc, argv);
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
