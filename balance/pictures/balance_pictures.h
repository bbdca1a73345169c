#pragma once

#include <QImage>
#include <cstddef>

namespace pictures {

// The balance screen's fixed pictures.
enum class Picture {
    Level,           // beam level, both pans at middle height (500 x 375)
    SlightlyTilted,  // beam tilted a little, left end higher (500 x 375)
    RightUp,         // right pan raised, left pan lowered (500 x 375)
    LeftUp,          // left pan raised, right pan lowered (500 x 375)
    Watermelon,      // 40 x 21
    GreyWatermelon,  // 40 x 21, a watermelon taken away
    Melon,           // 37 x 21
    GreyMelon,       // 37 x 21, a melon taken away
};

inline constexpr std::size_t kPictureCount = 8;

constexpr bool isDrawing(Picture picture) {
    return picture <= Picture::LeftUp;
}

// The picture, drawn on first use and kept unchanged for the rest of the run.
const QImage& image(Picture picture);

}  // namespace pictures
