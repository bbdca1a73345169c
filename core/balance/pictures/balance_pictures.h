#pragma once

#include <cstddef>

#include "core/shared/picture.h"

namespace balance::pictures {

// The balance's pictures, numbered from 1. First the balance box's four drawings, 500 x 375 each:
inline constexpr core::Picture kLevel{1};           // beam level, both pans at middle height
inline constexpr core::Picture kSlightlyTilted{2};  // beam tilted a little, left end higher
inline constexpr core::Picture kRightUp{3};         // right pan raised, left pan lowered
inline constexpr core::Picture kLeftUp{4};          // left pan raised, right pan lowered
// then the fruit icons that fill the slots in its pans:
inline constexpr core::Picture kWatermelon{5};      // 40 x 21
inline constexpr core::Picture kGreyWatermelon{6};  // 40 x 21, a watermelon taken away
inline constexpr core::Picture kMelon{7};           // 37 x 21
inline constexpr core::Picture kGreyMelon{8};       // 37 x 21, a melon taken away

inline constexpr std::size_t kCount = 8;  // every picture but None

constexpr bool isDrawing(core::Picture picture) {
    return picture >= kLevel && picture <= kLeftUp;
}

constexpr bool isFruit(core::Picture picture) {
    return picture >= kWatermelon && picture <= kGreyMelon;
}

// The picture's pixels, drawn on first use and kept unchanged for the rest of the run; an empty
// buffer for Picture::None.
const core::PixelBuffer& pixels(core::Picture picture);

}  // namespace balance::pictures
