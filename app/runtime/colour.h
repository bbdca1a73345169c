#pragma once

#include <QColor>
#include <array>
#include <cstdint>

namespace rt {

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

inline constexpr std::array<QRgb, kPaletteSize> kPalette{
    0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,
    0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,
};

constexpr int index(Colour c) {
    return static_cast<int>(c);
}

// Palette colour for an index; indexes outside 0..15 wrap into the palette.
QColor paletteColour(int index);

// Index of an exact palette colour, or kNoPaletteIndex.
int paletteIndexOf(QRgb rgb);

// Layout colour values are written &H00BBGGRR&: blue in the high byte.
constexpr QRgb fromColourValue(std::uint32_t bbggrr) {
    return 0xFF000000u | ((bbggrr & 0xFFu) << 16) | (bbggrr & 0xFF00u) | ((bbggrr >> 16) & 0xFFu);
}

}  // namespace rt
