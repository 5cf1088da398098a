#include "platform/font.h"

#include <QFontMetrics>

BOOL CFont::CreateFontIndirect(const LOGFONT *logFont)
{
    if (isCreated() || logFont == nullptr)
        return FALSE;
    m_logFont = *logFont;
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    markCreated();
    return TRUE;
}

int CFont::measuredAdvance(
    const QFontMetrics &metrics, int pixelSize, int dpi, const QString &text) const
{
    constexpr qsizetype kMaxKept = 512;
    if (pixelSize != m_advancesPixelSize || dpi != m_advancesDpi || m_advances.size() >= kMaxKept) {
        m_advances.clear();
        m_advancesPixelSize = pixelSize;
        m_advancesDpi = dpi;
    }
    const auto kept = m_advances.constFind(text);
    if (kept != m_advances.constEnd())
        return kept.value();
    const int width = metrics.horizontalAdvance(text);
    m_advances.insert(text, width);
    return width;
}
