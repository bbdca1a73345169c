#include "desktop/runtime/pictures.h"

#include <array>
#include <cstring>
#include <optional>

#include "core/balance/pictures/balance_pictures.h"

namespace rt {

const QImage& image(core::Picture picture) {
    // Most boxes show no picture: answering them must not draw the balance's pictures.
    if (picture == core::Picture::None) {
        static const QImage none;
        return none;
    }
    static std::array<std::optional<QImage>, core::kPictureCount + 1> images;
    std::optional<QImage>& kept = images[static_cast<std::size_t>(picture)];
    if (!kept) {
        const core::PixelBuffer& pixels = balance::pictures::pixels(picture);
        if (pixels.empty()) {
            kept.emplace();
        } else {
            QImage converted(pixels.width(), pixels.height(), QImage::Format_RGB32);
            for (int y = 0; y < pixels.height(); ++y) {
                std::memcpy(converted.scanLine(y),
                            pixels.pixels().data() + static_cast<std::size_t>(y) *
                                                         static_cast<std::size_t>(pixels.width()),
                            static_cast<std::size_t>(pixels.width()) * sizeof(core::Rgb));
            }
            kept.emplace(std::move(converted));
        }
    }
    return *kept;
}

}  // namespace rt
