#include "platform/font.h"

BOOL CFont::CreateFontIndirect(const LOGFONT *logFont)
{
    if (isCreated() || logFont == nullptr)
        return FALSE;
    m_logFont = *logFont;
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    markCreated();
    return TRUE;
}
