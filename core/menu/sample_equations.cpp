/*
 * Draws a random sample equation: drawSample takes five generator numbers, mapDraws scales them
 * into colour, place, size and row, and sampleEquation gives the row's text.
 */
#include "core/menu/sample_equations.h"

#include <cmath>

namespace menu {

namespace {
int wholePart(double value) {
    return static_cast<int>(std::floor(value));
}
}  // namespace

SampleDraw mapDraws(double r1, double r2, double r3, double r4, double r5) {
    SampleDraw draw;
    draw.colour = wholePart(kColourChoices * r1);
    draw.x = wholePart(kXSpanTwips * r2);
    draw.y = kYFirstTwips + wholePart(kYSpanTwips * r3);
    draw.size = wholePart(kSizeSpanPoints * r4) + kSizeFirstPoints;
    draw.choice = wholePart(kSampleCount * r5);
    return draw;
}

// Separate statements fix which number becomes r1..r5, because C++ leaves the order of argument
// evaluation unspecified.
SampleDraw drawSample(core::Random& random) {
    const double r1 = random.next();
    const double r2 = random.next();
    const double r3 = random.next();
    const double r4 = random.next();
    const double r5 = random.next();
    return mapDraws(r1, r2, r3, r4, r5);
}

core::Text sampleEquation(int k) {
    const int lastRow = kSampleCount - 1;
    for (int row = 0; row < lastRow; ++row) {
        if (k == row) {
            return kSampleEquations[static_cast<std::size_t>(row)];
        }
    }
    return kSampleEquations[static_cast<std::size_t>(lastRow)];
}

}  // namespace menu
