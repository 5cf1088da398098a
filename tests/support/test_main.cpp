#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs on Qt's offscreen platform unless a test run asks for another
// offscreen configuration; end-to-end tests start the real binary on a display themselves.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
