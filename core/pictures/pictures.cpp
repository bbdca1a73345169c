#include "core/pictures/pictures.h"

#include "core/balance/pictures/balance_pictures.h"

namespace pictures {

std::size_t count() {
    return core::kPictureCount;
}

const core::PixelBuffer& pixels(core::Picture picture) {
    return balance::pictures::pixels(picture);
}

}  // namespace pictures
