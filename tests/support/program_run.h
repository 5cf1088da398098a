#pragma once
// The built program run to its end from the command line, as printing with -p or -pt runs:
// it shows no window there, so it runs on Qt's offscreen platform and needs no display.

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

// Runs the program with the arguments, its profile under configDir and env as its
// environment, and tells whether it ended by itself with status 0 (and if not, how it ended
// and what it wrote).
inline ::testing::AssertionResult RunsToStatusZero(const QStringList &args,
    const QString &configDir, QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    QProcess program;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VELKONAR_BINARY), args);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished(10000);
        return ::testing::AssertionFailure() << "the program did not end within 60 s";
    }
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return ::testing::AssertionFailure()
            << "the program "
            << (program.exitStatus() == QProcess::NormalExit ? "ended with status "
                                                             : "was killed by signal ")
            << program.exitCode() << "; what it wrote:\n"
            << program.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}
