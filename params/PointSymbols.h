#pragma once
// The point-symbol rule: a symbol index 0 to 11 stands for a colour group (index / 3) and a
// shape (index % 3), and has one bitmap resource for the points grid's symbol column.

#include "platform/types.h"

constexpr int kSymbolCount = 12;

// Colour groups follow the parameter lines: current, previous 1, previous 2, previous 3.
enum SymbolColourGroup { SYMBOL_RED = 0, SYMBOL_BLUE = 1, SYMBOL_GREEN = 2, SYMBOL_BLACK = 3 };
enum SymbolShape { SYMBOL_CROSS = 0, SYMBOL_CIRCLE = 1, SYMBOL_SQUARE = 2 };

constexpr SymbolColourGroup SymbolColourGroupOf(int index)
{
    return static_cast<SymbolColourGroup>(index / 3);
}
constexpr SymbolShape SymbolShapeOf(int index)
{
    return static_cast<SymbolShape>(index % 3);
}

// Bitmap resource id (IDB_SYMBOL_...) of a symbol index 0 to 11.
UINT SymbolBitmapId(int index);
