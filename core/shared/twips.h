#pragma once

namespace core {

// Layout tables give places and sizes in twips; pictures are in pixels.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTwipsPerPoint = 20;

constexpr int toPixels(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr int toTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Every screen opens with a client area of this size.
inline constexpr int kClientWidthTwips = 11880;
inline constexpr int kClientHeightTwips = 8595;

}  // namespace core
