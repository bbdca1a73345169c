#include "desktop/runtime/pictures.h"

#include <optional>
#include <vector>

#include "core/pictures/pictures.h"

namespace rt {

namespace {

static_assert(sizeof(core::Rgb) == 4, "core::Rgb is one 0xAARRGGBB word, as QImage::Format_RGB32");

}  // namespace

const QImage& image(core::Picture picture) {
    // Most boxes show no picture: answering them must not draw the balance's pictures.
    if (picture == core::Picture::None) {
        static const QImage none;
        return none;
    }
    static std::vector<std::optional<QImage>> images(pictures::count() + 1);
    std::optional<QImage>& kept = images[static_cast<std::size_t>(picture)];
    if (!kept) {
        // The core keeps its pixels for the rest of the run, so the image reads them in place.
        const core::PixelBuffer& pixels = pictures::pixels(picture);
        if (pixels.empty()) {
            kept.emplace();
        } else {
            kept.emplace(
                reinterpret_cast<const uchar*>(pixels.pixels().data()), pixels.width(),
                pixels.height(),
                static_cast<qsizetype>(pixels.width()) * static_cast<qsizetype>(sizeof(core::Rgb)),
                QImage::Format_RGB32);
        }
    }
    return *kept;
}

}  // namespace rt
