#pragma once

#include <QImage>
#include <QRect>

namespace pixelprobes {

// A pixel's colour with the alpha channel ignored.
inline QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

// How many pixels of the area (clipped to the picture) have the colour.
inline int count(const QImage& image, const QRect& area, QRgb colour) {
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            n += at(image, x, y) == colour;
        }
    }
    return n;
}

}  // namespace pixelprobes
