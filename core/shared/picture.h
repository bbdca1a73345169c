#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/shared/colour.h"

namespace core {

// One of the program's fixed pictures, by its number; a box shows one of them or none. The core
// keeps only the number: which pictures there are, and how each looks, belong to the screen that
// draws them, and front-ends reach the pixels through core/pictures. Copying an image from one
// box to another copies the number.
enum class Picture : std::uint8_t { None };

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
