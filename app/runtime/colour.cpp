/*
 * Converts between palette indexes and colours.
 */
#include "app/runtime/colour.h"

namespace rt {

QColor paletteColour(int i) {
    // The double modulo also wraps negatives: -1 gives 15, and 17 gives 1.
    return QColor::fromRgb(
        kPalette[static_cast<std::size_t>(((i % kPaletteSize) + kPaletteSize) % kPaletteSize)]);
}

int paletteIndexOf(QRgb rgb) {
    for (int i = 0; i < kPaletteSize; ++i) {
        if ((kPalette[static_cast<std::size_t>(i)] | 0xFF000000u) == (rgb | 0xFF000000u)) {
            return i;
        }
    }
    return kNoPaletteIndex;
}

}  // namespace rt
