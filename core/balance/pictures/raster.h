#pragma once

#include <span>

#include "core/shared/colour.h"
#include "core/shared/picture.h"

namespace balance::pictures {

// A point in pixel units; (x, y) is the centre of pixel (x, y), so the pixel itself spans
// x - 0.5 .. x + 0.5. Shapes cover the pixels whose centres they contain, which keeps every
// edge hard: no pixel is ever blended.
struct Point {
    double x = 0;
    double y = 0;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}

double length(Point v);
Point unit(Point v);
// The direction turned a quarter clockwise on screen (y grows downwards).
constexpr Point clockwiseNormal(Point v) {
    return {-v.y, v.x};
}

// Whole pixels from column left to column right and row top to row bottom, both ends included.
// An area whose right lies left of its left, or whose bottom lies above its top, is empty.
struct PixelArea {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    PixelArea intersected(const PixelArea& other) const;
};

// A surface of whole-colour pixels.
class Canvas {
  public:
    Canvas(int width, int height, core::Rgb ground);

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    PixelArea area() const { return {0, 0, width() - 1, height() - 1}; }
    core::Rgb pixel(int x, int y) const { return pixels_.pixel(x, y); }
    // Pixels outside the surface are left alone.
    void setPixel(int x, int y, core::Rgb colour);
    void fillColumns(int left, int right, int top, int bottom, core::Rgb colour);  // inclusive

    // Any simple polygon, even-odd rule; a pixel on the right or lower edge stays outside.
    void fillPolygon(std::span<const Point> corners, core::Rgb colour);
    void fillPolygon(std::span<const Point> corners, core::Rgb colour, const PixelArea& clip);
    void fillDisc(Point centre, double radius, core::Rgb colour);
    // Every pixel within width / 2 of the polyline, round at its ends and bends.
    void strokePolyline(std::span<const Point> path, double width, core::Rgb colour);

    const core::PixelBuffer& pixels() const { return pixels_; }

  private:
    core::PixelBuffer pixels_;
};

}  // namespace balance::pictures
