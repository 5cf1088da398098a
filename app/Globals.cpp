// The program's global objects, defined in this one file so that they are constructed in
// this order before the program's entry runs and destroyed in the reverse order after it
// has returned: the parameter store first, the application object last.
#include "app/Velkonar.h"
#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/statusbar.h"

CParamBox g_paramBox(nullptr);
CStatusBar g_wndStatusBar;
CBitmap g_bmpSymbols[kSymbolCount];
CVelkonarApp theApp;
