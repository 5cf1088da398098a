#pragma once
// What a paste had to leave out of the clipboard's text, and the message that tells the user:
// a grid of fixed size cannot take a block larger than the room below and right of the
// current cell, nor write into read-only cells, and nothing pasted may vanish unsaid.

#include <string>

struct CGWPasteLoss
{
    // Lines with at least one value that start below the grid's last row.
    long long nLinesOutside = 0;
    // Values right of the grid's last column, in the lines that did fit.
    long long nValuesOutside = 0;
    // Values whose cell is read-only.
    long long nValuesReadOnly = 0;
};

// The message for a paste that left something out, or an empty text when it left nothing.
std::string GWPasteLossMessage(const CGWPasteLoss &loss);
