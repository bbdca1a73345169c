#pragma once

#include <array>
#include <cstdint>

namespace core {

// A colour as 0xAARRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb kOpaque = 0xFF000000u;
inline constexpr Rgb kBlack = 0xFF000000u;
inline constexpr Rgb kWhite = 0xFFFFFFFFu;

// The 16-colour palette addressed by colour index 0 to 15.
enum class Colour : int {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Yellow,
    White,
    Grey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    LightYellow,
    BrightWhite,
};

inline constexpr int kPaletteSize = 16;
inline constexpr int kNoPaletteIndex = -1;

inline constexpr std::array<Rgb, kPaletteSize> kPalette{
    0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,
    0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,
};

constexpr int index(Colour c) {
    return static_cast<int>(c);
}

// Palette colour for an index; indexes outside 0..15 wrap into the palette.
constexpr Rgb paletteColour(int i) {
    return kPalette[static_cast<std::size_t>(((i % kPaletteSize) + kPaletteSize) % kPaletteSize)];
}

// Index of an exact palette colour, or kNoPaletteIndex.
constexpr int paletteIndexOf(Rgb rgb) {
    for (int i = 0; i < kPaletteSize; ++i) {
        if ((kPalette[static_cast<std::size_t>(i)] | kOpaque) == (rgb | kOpaque)) {
            return i;
        }
    }
    return kNoPaletteIndex;
}

// Layout colour values are written &H00BBGGRR&: blue in the high byte.
constexpr Rgb fromColourValue(std::uint32_t bbggrr) {
    return kOpaque | ((bbggrr & 0xFFu) << 16) | (bbggrr & 0xFF00u) | ((bbggrr >> 16) & 0xFFu);
}

constexpr int red(Rgb c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}
constexpr int green(Rgb c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int blue(Rgb c) {
    return static_cast<int>(c & 0xFFu);
}

}  // namespace core
