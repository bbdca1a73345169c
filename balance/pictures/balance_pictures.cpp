/*
 * Draws every picture once, on the first call to image(), into a function-local static array;
 * later calls return references into that array.
 */
#include "balance/pictures/balance_pictures.h"

#include <array>

#include "balance/pictures/balance_drawings.h"
#include "balance/pictures/fruit_icons.h"

namespace pictures {

const QImage& image(Picture picture) {
    static const std::array<QImage, kPictureCount> images = [] {
        std::array<QImage, kPictureCount> out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto p = static_cast<Picture>(i);
            // The array index follows the enum order, so each i converts straight to its Picture.
            out[i] = isDrawing(p) ? drawBalance(p) : drawFruit(p);
        }
        return out;
    }();
    return images[static_cast<std::size_t>(picture)];
}

}  // namespace pictures
