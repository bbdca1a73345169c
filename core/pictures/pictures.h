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

}  // namespace pictures
