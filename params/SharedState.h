#pragma once
// The globals through which the plot view, the parameter dialog and the points grid pass
// things to each other. All live for the whole run; the plain ones start at zero.
//
// The global objects g_paramBox, g_wndStatusBar, g_bmpSymbols and theApp are built in that
// order in one file of the application (app/Globals.cpp), so that they are destroyed in the
// reverse order after the program's entry has returned. The point records g_points are in
// PointRecord.h.

#include "params/PointSymbols.h"
#include "platform/bitmap.h"
#include "platform/types.h"

class CGWDataSource;
class CParamBox;
class CStatusBar;
class CWnd;

// The parameter store and "Parameters" dialog (ParamBox.h).
extern CParamBox g_paramBox;
// The main frame's status bar: six panes that each paint of the plot writes.
extern CStatusBar g_wndStatusBar;
// Point-symbol bitmaps by symbol index, loaded by the plot view's constructor.
extern CBitmap g_bmpSymbols[kSymbolCount];

// 1: the dialog is to be visible; each paint applies it. Starts hidden.
extern int g_bParamBoxVisible;
// Null until the first paint has created the dialog's window, then &g_paramBox.
extern CParamBox *g_pParamBoxWnd;
// The points grid control, as the dialog's handlers last looked it up; null before.
extern CWnd *g_pPointsGrid;
// The points grid's data source; null until the grid window exists.
extern CGWDataSource *g_pPointsData;
// 1: the view owes one more repaint at the next mouse move over it.
extern int g_bRepaintPending;
// The plot frame and the band above it (the parameter table), in logical units of 0.01 mm
// with y growing upward, as the last paint laid them out; not normalised.
extern RECT g_rcPlot;
extern RECT g_rcTable;
