// The parameter table above the plot frame.

#include "plot/VelkonarView.h"

// STUB: the table and the sums it has recomputed come with their own change.
void CVelkonarView::DrawParameterTable(CDC *) { }
