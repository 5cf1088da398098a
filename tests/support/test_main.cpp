#include "platform/msgbox.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

// Every test program runs on Qt's offscreen platform unless a test run asks for another
// offscreen configuration; end-to-end tests start the real binary on a display themselves.
// No message box ever waits for an answer: a box that no test expects fails the running test
// and is answered Cancel (or OK where it has only OK).
int main(int argc, char **argv)
{
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As the program does (AfxWinMain): numbers keep the period whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    AfxSetMessageBoxHandler([](const std::string &text, UINT type) {
        ADD_FAILURE() << "unexpected message box: " << text;
        return (type & MB_TYPEMASK) == MB_YESNOCANCEL ? int(IDCANCEL) : int(IDOK);
    });
    return RUN_ALL_TESTS();
}
