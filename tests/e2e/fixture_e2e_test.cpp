// The fixture's own promise: a wait for a program that has died stops at once and fails the
// test with how the program ended, instead of polling until its limit and blaming a window.
#include "real_program.h"

#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace {

using Fixture = RealProgram;

TEST_F(Fixture, WaitForAProgramThatWasKilledFailsAtOnceNamingTheSignal)
{
    Start();
    ASSERT_FALSE(WaitForWindow(QStringLiteral("Untitled - Velkonar")).isEmpty());
    ASSERT_EQ(::kill(pid_t(m_program.processId()), SIGKILL), 0);

    ::testing::TestPartResultArray failures;
    QString window = QStringLiteral("<not returned>");
    QElapsedTimer clock;
    clock.start();
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        window = WaitForWindow(QStringLiteral("A window that never shows"));
    }
    EXPECT_TRUE(window.isEmpty());
    EXPECT_LT(clock.elapsed(), 15000) << "the wait ran on to its limit of 30 s";
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
        ::testing::HasSubstr("killed by signal 9 (Killed)"));
    EXPECT_FALSE(EndedWithStatus(0));
}

} // namespace
