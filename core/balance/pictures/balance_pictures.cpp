#include "core/balance/pictures/balance_pictures.h"

#include <array>
#include <mutex>

#include "core/balance/pictures/balance_drawings.h"
#include "core/balance/pictures/fruit_icons.h"

namespace balance::pictures {

namespace {

core::PixelBuffer draw(core::Picture picture) {
    if (isDrawing(picture)) {
        return drawBalance(picture);
    }
    if (isFruit(picture)) {
        return drawFruit(picture);
    }
    return {};
}

}  // namespace

const core::PixelBuffer& pixels(core::Picture picture) {
    // Each picture is drawn when it is first asked for: the menu, which shows none, draws none.
    constexpr std::size_t kSlots = kCount + 1;
    static std::array<core::PixelBuffer, kSlots> drawn;
    static std::array<std::once_flag, kSlots> once;
    const auto i = static_cast<std::size_t>(picture);
    if (i >= kSlots) {
        return drawn[0];
    }
    std::call_once(once[i], [&] { drawn[i] = draw(picture); });
    return drawn[i];
}

}  // namespace balance::pictures
