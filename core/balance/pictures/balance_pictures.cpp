#include "core/balance/pictures/balance_pictures.h"

#include <array>

#include "core/balance/pictures/balance_drawings.h"
#include "core/balance/pictures/fruit_icons.h"

namespace balance::pictures {

const core::PixelBuffer& pixels(core::Picture picture) {
    // Slot 0 stays empty: it stands for Picture::None.
    static const std::array<core::PixelBuffer, core::kPictureCount + 1> drawn = [] {
        std::array<core::PixelBuffer, core::kPictureCount + 1> out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto p = static_cast<core::Picture>(i);
            if (isDrawing(p)) {
                out[i] = drawBalance(p);
            } else if (isFruit(p)) {
                out[i] = drawFruit(p);
            }
        }
        return out;
    }();
    const auto i = static_cast<std::size_t>(picture);
    return i < drawn.size() ? drawn[i] : drawn[0];
}

}  // namespace balance::pictures
