#pragma once
// Pixel-for-pixel comparison of two pictures, for tests that check what is drawn.

#include <QImage>
#include <algorithm>

// How many pixels of two images differ in their colour (red, green and blue; alpha is not
// compared), whatever the images' formats. Images of different sizes differ in every pixel
// of the larger one.
inline int CountDifferingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    const QImage rgbA = a.convertToFormat(QImage::Format_RGB32);
    const QImage rgbB = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgbA.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(rgbA.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(rgbB.constScanLine(y));
        for (int x = 0; x < rgbA.width(); ++x)
            count += (lineA[x] & RGB_MASK) != (lineB[x] & RGB_MASK) ? 1 : 0;
    }
    return count;
}
