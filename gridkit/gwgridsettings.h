#pragma once
// The grid's properties as its 35 default-property setters and its fixed rows and columns
// leave them. The member initialisers are the kit's own defaults. Options the grid keeps
// without giving them a meaning of its own are held by their position.

#include "platform/types.h"

#include <QString>
#include <array>

struct CGWGridSettings
{
    static constexpr int kOptionCount = 35;

    QString strOption1; // 1: a file path
    int nAppendRow = 0; // 2: rows a paste may append
    int nSelectionMode = 5; // 4
    COLORREF crBack = 0xFFFFFF; // 5: cell background
    int nGridBorder = 1; // 6: border rectangle round the cells
    int nCols = 2; // 7
    COLORREF crFixedBack = 0xC0C0C0; // 13: background of fixed cells
    QString strFontName = QStringLiteral("Arial"); // 16: face of the cell font
    int nFontSize = 10; // 18: cell font size in points
    COLORREF crGridLine = 0x808080; // 19
    QString strPrintCaption = QStringLiteral("GridView Print Caption"); // 23
    int nWidthUnits = 0; // 25: 0 pixels, 1 characters
    int nRows = 2; // 27
    int nFixedRows = 1;
    int nFixedCols = 1;

    // The options by position (index 1 to 35) that have no named member above.
    std::array<long, kOptionCount + 1> anOption = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 3, 0, 0, 0, 0,
        0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 3, 1, 6, 0, 0, 1};
};
