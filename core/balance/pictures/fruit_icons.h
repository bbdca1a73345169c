#pragma once

#include "core/shared/picture.h"

namespace balance::pictures {

// One of the four fruit icons (kWatermelon, kGreyWatermelon, kMelon or kGreyMelon) on white ground.
core::PixelBuffer drawFruit(core::Picture icon);

}  // namespace balance::pictures
