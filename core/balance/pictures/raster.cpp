/*
 * Supplies hard-edged drawing helpers: vector length and direction, clipped pixel areas, and a
 * Canvas over a PixelBuffer that plots single pixels and fills polygons, discs and thick
 * polylines. Each shape decides per pixel from its centre, so colours are never mixed. fillPolygon
 * clips its rows and spans to the canvas and writes straight to the buffer. The other fills go
 * through setPixel, which drops pixels off the surface.
 */
#include "core/balance/pictures/raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace balance::pictures {

double length(Point v) {
    return std::hypot(v.x, v.y);
}

Point unit(Point v) {
    return v * (1.0 / length(v));
}

namespace {

// Projects p onto the line through a and b, clamping to the segment so points past an end measure
// to that end, which rounds the stroke's caps. For example, with a (0, 0), b (4, 0) and p (6, 3),
// t = 24 / 16 = 1.5 clamps to 1, giving hypot(2, 3) ≈ 3.61. When a equals b, t stays 0.
double distanceToSegment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const double span = ab.x * ab.x + ab.y * ab.y;
    double t = 0;
    if (span > 0) {
        t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / span, 0.0, 1.0);
    }
    return length(p - (a + ab * t));
}

}  // namespace

// When the areas do not overlap the result is empty, and loops over it run no times.
PixelArea PixelArea::intersected(const PixelArea& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Canvas::Canvas(int width, int height, core::Rgb ground) : pixels_(width, height, ground) {}

void Canvas::setPixel(int x, int y, core::Rgb colour) {
    if (pixels_.contains(x, y)) {
        pixels_.setPixel(x, y, colour);
    }
}

void Canvas::fillColumns(int left, int right, int top, int bottom, core::Rgb colour) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            setPixel(x, y, colour);
        }
    }
}

void Canvas::fillPolygon(std::span<const Point> corners, core::Rgb colour) {
    fillPolygon(corners, colour, area());
}

void Canvas::fillPolygon(std::span<const Point> corners, core::Rgb colour, const PixelArea& clip) {
    if (corners.size() < 3) {
        return;
    }
    const PixelArea shown = clip.intersected(area());
    std::vector<double> crossings;
    for (int y = shown.top; y <= shown.bottom; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[i];
            const Point b = corners[(i + 1) % corners.size()];
            // Half-open in y, so a corner on this row is counted once.
            if ((a.y <= y) != (b.y <= y)) {
                crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Sorted crossings pair into enter and leave points. The ceilings take pixels whose
            // centre is at or past the entry and before the exit: crossings 2.0 and 5.0 fill
            // columns 2..4, and 2.3 and 5.7 fill 3..5.
            const int from = std::max(shown.left, static_cast<int>(std::ceil(crossings[i])));
            const int to = std::min(shown.right, static_cast<int>(std::ceil(crossings[i + 1])) - 1);
            for (int x = from; x <= to; ++x) {
                pixels_.setPixel(x, y, colour);
            }
        }
    }
}

// The box is the rounded-out bounds of the disc; a pixel is set when its centre lies within the
// radius, boundary included.
void Canvas::fillDisc(Point centre, double radius, core::Rgb colour) {
    const int top = static_cast<int>(std::floor(centre.y - radius));
    const int bottom = static_cast<int>(std::ceil(centre.y + radius));
    const int left = static_cast<int>(std::floor(centre.x - radius));
    const int right = static_cast<int>(std::ceil(centre.x + radius));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double dx = x - centre.x;
            const double dy = y - centre.y;
            if (dx * dx + dy * dy <= radius * radius) {
                setPixel(x, y, colour);
            }
        }
    }
}

void Canvas::strokePolyline(std::span<const Point> path, double width, core::Rgb colour) {
    if (path.empty()) {
        return;
    }
    const double reach = width / 2;
    // Each pixel near a segment lies in the segment's own box widened by the reach, so each
    // segment looks only there: a smooth curve of many short segments is drawn in a few
    // milliseconds, where looking at every segment for each pixel of the curve's whole box
    // took tens, on the page's main thread while a pupil may press.
    const auto stroke = [&](Point a, Point b) {
        for (int y = static_cast<int>(std::floor(std::min(a.y, b.y) - reach));
             y <= static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)); ++y) {
            for (int x = static_cast<int>(std::floor(std::min(a.x, b.x) - reach));
                 x <= static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)); ++x) {
                const Point p{static_cast<double>(x), static_cast<double>(y)};
                if (distanceToSegment(p, a, b) <= reach) {
                    setPixel(x, y, colour);
                }
            }
        }
    };
    // A one-point path strokes a zero-length segment, which sets the pixels within the reach of
    // that point, a round dot.
    if (path.size() == 1) {
        stroke(path[0], path[0]);
    }
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        stroke(path[i], path[i + 1]);
    }
}

}  // namespace balance::pictures
