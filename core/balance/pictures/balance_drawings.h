#pragma once

#include "core/shared/picture.h"

namespace balance::pictures {

// One of the four 500 x 375 balance drawings (kLevel, kSlightlyTilted, kRightUp or kLeftUp),
// drawn with hard edges in its seven colours.
core::PixelBuffer drawBalance(core::Picture drawing);

}  // namespace balance::pictures
