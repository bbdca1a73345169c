#include "balance/pictures/balance_pictures.h"

#include <array>

namespace pictures {

// Placeholder until the drawings are made: white pictures of the right sizes.
const QImage& image(Picture picture)
{
    static const std::array<QImage, 8> images = [] {
        std::array<QImage, 8> out;
        const QSize sizes[8] = {{500, 375}, {500, 375}, {500, 375}, {500, 375},
                                {40, 21},   {40, 21},   {37, 21},   {37, 21}};
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = QImage(sizes[i], QImage::Format_RGB32);
            out[i].fill(Qt::white);
        }
        return out;
    }();
    return images[static_cast<std::size_t>(picture)];
}

}  // namespace pictures
