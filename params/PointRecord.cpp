/*
 * Per-row point records, all fields starting at zero.
 */
#include "params/PointRecord.h"

XYPOINTREC g_points[kPointRecordCount] = {};
