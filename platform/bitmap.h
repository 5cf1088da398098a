#pragma once
// Bitmaps loaded from the application's resources: resource id N is the XPM file
// ":/res/bitmaps/N.xpm" of Qt's resource system.

#include "platform/gdiobject.h"

#include <QImage>

class QPixmap;

class CBitmap : public CGdiObject
{
public:
    CBitmap() = default;
    ~CBitmap() { DeleteObject(); }

    // TRUE when the resource exists and could be read; a failed load leaves the bitmap empty.
    BOOL LoadBitmap(UINT resourceId);
    // Releases the image as well.
    BOOL DeleteObject();

    // Layer accessors for other layer code (grid cells, static controls). Null images while
    // nothing is loaded.
    const QImage &image() const { return m_image; }
    QPixmap pixmap() const;

private:
    QImage m_image;
};
