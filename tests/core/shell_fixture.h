#pragma once
// The tool's own application object started as the program starts it: resources
// registered, a command line, InitInstance with its frame, view and document. Each test has
// its own profile folder, a store at its starting values, and no windows left from another
// test.

#include "app/MainFrm.h"
#include "app/Velkonar.h"
#include "app/VelkonarDoc.h"
#include "plot/VelkonarView.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class AppShellTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the application's start-up with these arguments after the program's name.
    BOOL Start(std::vector<std::string> args = {});
    // Paints the view now, as the screen would.
    void PaintView();
    // The end of a run: the frame closes and the application writes its profile.
    void ExitApp();

    CMainFrame *Frame() const;
    CVelkonarView *View() const;
    CVelkonarDoc *Doc() const;
    QString ProfilePath() const;
    QString TempFile(const char *name, const QByteArray &content) const;

    QTemporaryDir m_dir;
    std::vector<std::string> m_args;
    std::vector<char *> m_argv;
};
