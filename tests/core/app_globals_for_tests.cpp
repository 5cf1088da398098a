// The application's global objects, for the core tests only, until the application's own
// definitions are part of the library. Built in the application's order.

#include "params/ParamBox.h"
#include "params/SharedState.h"
#include "platform/bitmap.h"

CParamBox g_paramBox;
CBitmap g_bmpSymbols[kSymbolCount];
