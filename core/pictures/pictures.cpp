#include "core/pictures/pictures.h"

#include "core/balance/pictures/balance_pictures.h"

namespace pictures {

// Only the balance draws pictures, so its numbers are the program's.
std::size_t count() {
    return balance::pictures::kCount;
}

const core::PixelBuffer& pixels(core::Picture picture) {
    return balance::pictures::pixels(picture);
}

core::Picture icon() {
    return balance::pictures::kLevel;
}

Area iconArea() {
    // The level drawing is 500 x 375, and nothing is drawn in its top 100 rows.
    return {0, 100, 500, 275};
}

}  // namespace pictures
