#pragma once

// A tick range of an axis: the values of the first and the last tick and the distance
// between neighbouring ticks.
struct AxisRange
{
    double lo;
    double hi;
    double step;
};
