#pragma once
// Conversions between the layer's value types and Qt's. Private to the layer.

#include "platform/font.h"
#include "platform/types.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace qtconvert {

inline QColor toQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The tool's texts are byte strings; each byte is one Latin-1 character.
inline QString toQString(const char *text, int length)
{
    return QString::fromLatin1(text, length);
}

// Family, weight and style of a LOGFONT; the size is the surface's business (it depends on
// the mapping the font is used under). An empty face leaves the application's default font.
QFont toQFontWithoutSize(const LOGFONT &logFont);

} // namespace qtconvert
