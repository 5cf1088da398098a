#pragma once
// Fonts described by a LOGFONT and the text metrics a surface reports for them.

#include "platform/gdiobject.h"

#include <QHash>
#include <QString>

class QFontMetrics;

constexpr int LF_FACESIZE = 32;

constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

struct LOGFONT
{
    // < 0: character height (without internal leading) in logical units of the surface the
    // font is selected into; > 0: cell height; 0: the default size.
    LONG lfHeight;
    LONG lfWidth; // 0: default width (other values are ignored)
    LONG lfEscapement; // tenths of a degree, counterclockwise from the x axis
    LONG lfOrientation; // ignored: characters turn with the escapement
    LONG lfWeight; // 0: normal, else 100..900
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
using LPLOGFONT = LOGFONT *;

struct TEXTMETRIC
{
    LONG tmHeight; // ascent + descent
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading; // tmHeight minus the character height
    LONG tmExternalLeading; // extra space the font suggests between lines
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
};
using LPTEXTMETRIC = TEXTMETRIC *;

class CFont : public CGdiObject
{
public:
    CFont() = default;
    ~CFont() { DeleteObject(); }

    // Copies the description; the face is requested by name and fontconfig substitutes a
    // font it has (Times New Roman -> Liberation Serif, ...).
    BOOL CreateFontIndirect(const LOGFONT *logFont);

    // Layer accessor (valid while created).
    const LOGFONT &logFont() const { return m_logFont; }

    // The width in pixels of a text in this font as `metrics` measure it. A font lives for
    // many paints, and each paint measures the same labels and headers again; widths are
    // kept while the font is measured at one pixel size and resolution (a printed page
    // measures anew), up to a bound.
    int measuredAdvance(
        const QFontMetrics &metrics, int pixelSize, int dpi, const QString &text) const;

private:
    LOGFONT m_logFont {};
    mutable QHash<QString, int> m_advances;
    mutable int m_advancesPixelSize = 0;
    mutable int m_advancesDpi = 0;
};
