#pragma once

#include "core/shared/colour.h"

// 見やすい色: the stage's colours mapped so that every text can be read by every pupil. Every
// background becomes a dark shade of its own hue and every text a light tint of its own, so that
// any text meets 4.5:1 on any background; and the texts fall into three tiers of lightness by how
// light they were (the board's praise, its hints and headings, its equations), so that they stay
// apart for a pupil who does not tell red from green.
namespace core {

// Relative luminance, 0 for black to 1 for white.
double luminance(Rgb rgb);
// The contrast ratio of two colours, 1 to 21.
double contrastRatio(Rgb a, Rgb b);

Rgb readableBack(Rgb rgb);
Rgb readableText(Rgb rgb);

// The luminance every readable background stays at or under, and the tiers of the texts.
inline constexpr double kReadableBackLuminance = 0.02;
inline constexpr double kReadableTextDim = 0.32;
inline constexpr double kReadableTextMiddle = 0.6;
inline constexpr double kReadableTextBright = 1.0;

}  // namespace core
