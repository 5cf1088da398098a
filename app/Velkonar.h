#pragma once
// The application: its start-up registers the points grid's window class, the profile and
// the one document template, then runs the command line.

#include "platform/winapp.h"

class CVelkonarApp : public CWinApp
{
public:
    CVelkonarApp();
    ~CVelkonarApp() override;

    BOOL InitInstance() override;

    // Help > About: the About box, modal.
    void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};

// The one application object (app/Globals.cpp).
extern CVelkonarApp theApp;
