#pragma once

#include <array>

#include "core/shared/services.h"
#include "core/shared/text.h"

namespace menu {

inline constexpr int kSampleCount = 10;

// The equations the menu shows, printed character for character.
inline constexpr std::array<core::Text, kSampleCount> kSampleEquations{
    "２χ＝４",      "２χ＋２=χ+４",  "２χ-４=１",          "χ-５=２",       "χ÷３=６", "χ+９=-３",
    "５χ-２１=８χ", "７χ-３=５χ-９", "-３χ+１０=５χ-１４", "３χ-５=５χ-５",
};

// Ranges of one sample's colour, place and size.
inline constexpr int kColourChoices = 16;
inline constexpr int kXSpanTwips = 1500;
inline constexpr int kYFirstTwips = 1500;
inline constexpr int kYSpanTwips = 3500;
inline constexpr int kSizeSpanPoints = 30;
inline constexpr int kSizeFirstPoints = 40;

struct SampleDraw {
    int colour = 0;  // colour index 0..15
    int x = 0;       // twips
    int y = 0;       // twips
    int size = 0;    // points
    int choice = 0;  // row of kSampleEquations
};

// The draw from five numbers r1..r5 in [0, 1), in that order.
SampleDraw mapDraws(double r1, double r2, double r3, double r4, double r5);

// Takes exactly five numbers from the generator.
SampleDraw drawSample(core::Random& random);

// Row k's text; every k outside 0..8 is served by the last row.
core::Text sampleEquation(int k);

}  // namespace menu
