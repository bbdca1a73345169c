/*
 * Helpers that read a core::PixelBuffer by area and by colour. Area is an inclusive pixel
 * rectangle built from its corners or from an origin and size. whole and toPixels turn a picture,
 * or a place in twips, into an Area. count tallies the pixels of one colour inside an area after
 * clipping it to the picture. at ORs kOpaque into every pixel it reads, so colours built with rgb
 * compare equal whatever those bits hold in the buffer.
 */
#pragma once

#include <algorithm>
#include <ostream>

#include "core/shared/colour.h"
#include "core/shared/picture.h"
#include "core/shared/twips.h"

namespace pixelprobes {

// Red goes from bit 16 up, green from bit 8, blue from bit 0, with kOpaque ORed on top; rgb(255,
// 0, 0) gives kOpaque | 0xFF0000.
constexpr core::Rgb rgb(int r, int g, int b) {
    return core::kOpaque | (static_cast<core::Rgb>(r) << 16) | (static_cast<core::Rgb>(g) << 8) |
           static_cast<core::Rgb>(b);
}

// Whole pixels from column left to column right and row top to row bottom, ends included.
struct Area {
    int left = 0;
    int top = 0;
    // right and bottom are one less than left and top, so a default Area is null, as isNull
    // reports.
    int right = -1;
    int bottom = -1;

    static constexpr Area corners(int left, int top, int right, int bottom) {
        return {left, top, right, bottom};
    }
    static constexpr Area sized(int x, int y, int width, int height) {
        // Ends are inclusive, so sized(2, 3, 4, 1) spans columns 2..5 on row 3 alone; a width or
        // height of 0 gives a null area.
        return {x, y, x + width - 1, y + height - 1};
    }
    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool isNull() const { return right < left || bottom < top; }
    constexpr bool contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
    constexpr bool contains(const Area& a) const {
        // A null area is never contained. Otherwise, having both opposite corners inside puts the
        // whole rectangle inside.
        return !a.isNull() && contains(a.left, a.top) && contains(a.right, a.bottom);
    }
    constexpr Area intersected(const Area& a) const {
        // The result is null when the areas do not overlap: columns 0..3 against 5..9 give left 5
        // and right 3.
        return {std::max(left, a.left), std::max(top, a.top), std::min(right, a.right),
                std::min(bottom, a.bottom)};
    }
    constexpr Area united(const Area& a) const {
        // Null operands are passed over, so the leftover coordinates of a null area cannot stretch
        // the union.
        if (isNull()) {
            return a;
        }
        if (a.isNull()) {
            return *this;
        }
        return {std::min(left, a.left), std::min(top, a.top), std::max(right, a.right),
                std::max(bottom, a.bottom)};
    }
    friend constexpr bool operator==(const Area& a, const Area& b) {
        // All null areas compare equal whatever coordinates they hold, so an empty intersection
        // equals Area{}.
        return (a.isNull() && b.isNull()) ||
               (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom);
    }
    friend std::ostream& operator<<(std::ostream& out, const Area& a) {
        return out << "columns " << a.left << ".." << a.right << ", rows " << a.top << ".."
                   << a.bottom;
    }
};

// Covers columns 0..width-1 and rows 0..height-1; a picture of width or height 0 gives a null
// area.
inline Area whole(const core::PixelBuffer& image) {
    return Area::sized(0, 0, image.width(), image.height());
}

// The pixels a place in twips covers.
constexpr Area toPixels(const core::Twips& t) {
    // Each twips field is converted on its own, and the far edges are then derived from the
    // converted width and height.
    return Area::sized(core::toPixels(t.left), core::toPixels(t.top), core::toPixels(t.width),
                       core::toPixels(t.height));
}

inline core::Rgb at(const core::PixelBuffer& image, int x, int y) {
    return image.pixel(x, y) | core::kOpaque;
}

// How many pixels of the area (clipped to the picture) have the colour.
inline int count(const core::PixelBuffer& image, const Area& area, core::Rgb colour) {
    int n = 0;
    // Clipping first keeps every pixel() call inside the buffer. A null result leaves both loops
    // empty and the count 0.
    const Area r = area.intersected(whole(image));
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
            // The comparison adds 1 on a match and 0 otherwise.
            n += at(image, x, y) == colour;
        }
    }
    return n;
}

}  // namespace pixelprobes
