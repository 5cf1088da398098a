/*
 * Builds a QFont from a LOGFONT's face, weight and style flags, starting from the application's
 * font so that whatever the LOGFONT leaves unset keeps the default.
 */
#include "platform/qtconvert_p.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstring>

namespace qtconvert {

QFont toQFontWithoutSize(const LOGFONT &logFont)
{
    QFont font = QGuiApplication::font();
    // strnlen stops at LF_FACESIZE, so a face name with no terminating null is read only to the
    // array's end.
    const std::size_t faceLength = strnlen(logFont.lfFaceName, LF_FACESIZE);
    if (faceLength > 0)
        font.setFamilies({QString::fromLatin1(logFont.lfFaceName, qsizetype(faceLength))});
    // Qt's weights use the same 100..900 scale; 0 asks for the default.
    if (logFont.lfWeight > 0)
        font.setWeight(QFont::Weight(std::clamp<LONG>(logFont.lfWeight, 1, 1000)));
    else
        font.setWeight(QFont::Normal);
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    return font;
}

} // namespace qtconvert
