#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/shared/colour.h"

namespace core {

// The program's fixed pictures. A box shows one of them or none; copying an image from one box
// to another copies this id. The balance's picture module draws them.
enum class Picture : std::uint8_t {
    None,
    Level,           // beam level, both pans at middle height (500 x 375)
    SlightlyTilted,  // beam tilted a little, left end higher (500 x 375)
    RightUp,         // right pan raised, left pan lowered (500 x 375)
    LeftUp,          // left pan raised, right pan lowered (500 x 375)
    Watermelon,      // 40 x 21
    GreyWatermelon,  // 40 x 21, a watermelon taken away
    Melon,           // 37 x 21
    GreyMelon,       // 37 x 21, a melon taken away
};

inline constexpr std::size_t kPictureCount = 8;  // every picture but None

// Opaque pixels, row by row from the top-left corner.
class PixelBuffer {
  public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, Rgb ground)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ground) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgb pixel(int x, int y) const { return pixels_[offset(x, y)]; }
    void setPixel(int x, int y, Rgb colour) { pixels_[offset(x, y)] = colour | kOpaque; }
    const std::vector<Rgb>& pixels() const { return pixels_; }

  private:
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace core
