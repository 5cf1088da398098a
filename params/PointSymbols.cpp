#include "params/PointSymbols.h"

#include "platform/object.h"
#include "res/resource.h"

namespace {

// By symbol index: red, blue, green, black, each as cross, circle, square.
constexpr UINT kSymbolBitmapIds[kSymbolCount] = {
    IDB_SYMBOL_RED_CROSS,
    IDB_SYMBOL_RED_CIRCLE,
    IDB_SYMBOL_RED_SQUARE,
    IDB_SYMBOL_BLUE_CROSS,
    IDB_SYMBOL_BLUE_CIRCLE,
    IDB_SYMBOL_BLUE_SQUARE,
    IDB_SYMBOL_GREEN_CROSS,
    IDB_SYMBOL_GREEN_CIRCLE,
    IDB_SYMBOL_GREEN_SQUARE,
    IDB_SYMBOL_BLACK_CROSS,
    IDB_SYMBOL_BLACK_CIRCLE,
    IDB_SYMBOL_BLACK_SQUARE,
};

} // namespace

UINT SymbolBitmapId(int index)
{
    ASSERT(index >= 0 && index < kSymbolCount);
    return kSymbolBitmapIds[index];
}
