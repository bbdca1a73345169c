#pragma once

#include <QImage>
#include <QRect>
#include <span>

namespace pictures {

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

// A surface of whole-colour pixels.
class Canvas {
  public:
    Canvas(int width, int height, QRgb ground);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRgb pixel(int x, int y) const { return image_.pixel(x, y); }
    void setPixel(int x, int y, QRgb colour);
    void fillColumns(int left, int right, int top, int bottom, QRgb colour);  // inclusive

    // Any simple polygon, even-odd rule; a pixel on the right or lower edge stays outside.
    void fillPolygon(std::span<const Point> corners, QRgb colour);
    void fillPolygon(std::span<const Point> corners, QRgb colour, const QRect& clip);
    void fillDisc(Point centre, double radius, QRgb colour);
    // Every pixel within width / 2 of the polyline, round at its ends and bends.
    void strokePolyline(std::span<const Point> path, double width, QRgb colour);

    const QImage& image() const { return image_; }

  private:
    QImage image_;
};

}  // namespace pictures
