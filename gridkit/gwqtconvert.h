#pragma once
// Conversions between the kit's value types and Qt's.

#include "platform/types.h"

#include <QColor>
#include <QRect>

inline QColor GWQColor(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

inline RECT GWRect(const QRect &r)
{
    return RECT {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}
