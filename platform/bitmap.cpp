/*
 * Loads a bitmap resource once into a QImage and hands it out as a pixmap.
 */
#include "platform/bitmap.h"

#include <QPixmap>
#include <QString>

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    // A second load returns FALSE and keeps the first image.
    if (isCreated())
        return FALSE;
    QImage image;
    if (!image.load(QStringLiteral(":/res/bitmaps/%1.xpm").arg(resourceId)))
        return FALSE;
    m_image = std::move(image);
    markCreated();
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    m_image = QImage();
    return CGdiObject::DeleteObject();
}

QPixmap CBitmap::pixmap() const
{
    return QPixmap::fromImage(m_image);
}
