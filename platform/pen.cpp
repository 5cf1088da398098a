/*
 * Records style, width and colour once; a second CreatePen fails, keeping the first values.
 */
#include "platform/pen.h"

BOOL CPen::CreatePen(int penStyle, int width, COLORREF color)
{
    if (isCreated())
        return FALSE;
    m_style = penStyle;
    m_width = width;
    m_color = color;
    markCreated();
    return TRUE;
}
