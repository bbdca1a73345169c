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

}  // namespace pictures
