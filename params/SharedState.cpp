/*
 * Definitions of the shared globals, each starting at zero or null.
 */
#include "params/SharedState.h"

int g_bParamBoxVisible = 0;
CParamBox *g_pParamBoxWnd = nullptr;
CWnd *g_pPointsGrid = nullptr;
CGWDataSource *g_pPointsData = nullptr;
int g_bRepaintPending = 0;
RECT g_rcPlot = {0, 0, 0, 0};
RECT g_rcTable = {0, 0, 0, 0};
