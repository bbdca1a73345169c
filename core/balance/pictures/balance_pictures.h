#pragma once

#include "core/shared/picture.h"

namespace balance::pictures {

constexpr bool isDrawing(core::Picture picture) {
    return picture >= core::Picture::Level && picture <= core::Picture::LeftUp;
}

constexpr bool isFruit(core::Picture picture) {
    return picture >= core::Picture::Watermelon && picture <= core::Picture::GreyMelon;
}

// The picture's pixels, drawn on first use and kept unchanged for the rest of the run; an empty
// buffer for Picture::None.
const core::PixelBuffer& pixels(core::Picture picture);

}  // namespace balance::pictures
