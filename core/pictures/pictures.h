#pragma once

#include <cstddef>

#include "core/shared/picture.h"

namespace pictures {

// How many pictures there are; they are numbered from 1 (0 is no picture).
std::size_t count();

// The picture's pixels, drawn on first use and kept unchanged for the rest of the run; an empty
// buffer for Picture::None.
const core::PixelBuffer& pixels(core::Picture picture);

// The picture the program's icons are cut from: the level balance drawing.
core::Picture icon();

// A part of a picture, in its pixels.
struct Area {
    int left;
    int top;
    int width;
    int height;
};

// The part of the icon's picture that an icon shows: the balance's beam, pans and post.
Area iconArea();

// An icon is its area on a white tile whose corners are rounded by this share of its side.
inline constexpr double kIconCornerShare = 1.0 / 8.0;

}  // namespace pictures
