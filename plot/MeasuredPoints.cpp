// The measured points on the plot.

#include "plot/VelkonarView.h"

// STUB: the points and the refresh of the rows in use come with their own change.
void CVelkonarView::DrawPoints(CDC *) { }
