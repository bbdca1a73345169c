/*
 * Maps colours to ones of the same hue at a set luminance. Each colour is unpacked into linear
 * sRGB channels, its luminance is their weighted sum, and atLuminance moves the channels towards
 * white or black to reach a target before they are encoded back. With backgrounds at most 0.02 and
 * the dimmest text tier at 0.32, the contrast ratio is about (0.32 + 0.05) / (0.02 + 0.05),
 * roughly 5.3.
 */
#include "core/shared/readable_colours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace core {

namespace {

constexpr double kChannelMax = 255.0;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
constexpr unsigned kChannelMask = 0xFFu;
// sRGB's transfer curve and its luminance weights.
constexpr double kLinearBelow = 0.04045;
constexpr double kLinearSlope = 12.92;
constexpr double kCurveOffset = 0.055;
constexpr double kCurveGamma = 2.4;
constexpr double kEncodedBelow = 0.0031308;
constexpr std::array<double, 3> kWeights{0.2126, 0.7152, 0.0722};
constexpr double kFlare = 0.05;  // the contrast ratio's allowance for ambient light
// Texts this light or lighter were the brightest on the stage; this light or lighter, light.
constexpr double kBrightFrom = 0.95;
constexpr double kMiddleFrom = 0.5;

using Linear = std::array<double, 3>;

Linear toLinear(Rgb rgb) {
    // Red is bits 16 to 23, green 8 to 15 and blue 0 to 7; higher bits are dropped.
    const std::array<unsigned, 3> channels{(rgb >> kRedShift) & kChannelMask,
                                           (rgb >> kGreenShift) & kChannelMask, rgb & kChannelMask};
    Linear out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double c = channels[i] / kChannelMax;
        out[i] = c <= kLinearBelow ? c / kLinearSlope
                                   : std::pow((c + kCurveOffset) / (1 + kCurveOffset), kCurveGamma);
    }
    return out;
}

Rgb fromLinear(const Linear& linear) {
    Rgb out = kOpaque;
    const std::array<int, 3> shifts{kRedShift, kGreenShift, 0};
    for (std::size_t i = 0; i < linear.size(); ++i) {
        // Clamping keeps each rounded channel within 0 to 255.
        const double l = std::clamp(linear[i], 0.0, 1.0);
        const double c = l <= kEncodedBelow
                             ? l * kLinearSlope
                             : (1 + kCurveOffset) * std::pow(l, 1 / kCurveGamma) - kCurveOffset;
        out |= static_cast<Rgb>(std::lround(c * kChannelMax)) << shifts[i];
    }
    return out;
}

double luminanceOf(const Linear& linear) {
    return kWeights[0] * linear[0] + kWeights[1] * linear[1] + kWeights[2] * linear[2];
}

// The colour of the same hue at the luminance asked for: towards white to lighten, towards
// black to darken.
Linear atLuminance(Linear linear, double target) {
    const double now = luminanceOf(linear);
    if (target >= now) {
        // Blends each channel towards 1 by t; since the weights sum to 1, luminance becomes now +
        // t(1 - now), the target. From 0.2 to 0.6, t = 0.4 / 0.8 = 0.5. White (now 1) is left as
        // it is.
        const double t = now >= 1 ? 0 : (target - now) / (1 - now);
        for (double& c : linear) {
            c += t * (1 - c);
        }
    } else {
        for (double& c : linear) {
            // Scaling every channel scales the luminance by the same factor; now exceeds target
            // here, so it is not zero.
            c *= target / now;
        }
    }
    return linear;
}

}  // namespace

double luminance(Rgb rgb) {
    return luminanceOf(toLinear(rgb));
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21; two equal colours give 1.
    return (std::max(la, lb) + kFlare) / (std::min(la, lb) + kFlare);
}

Rgb readableBack(Rgb rgb) {
    const Linear linear = toLinear(rgb);
    // A background already dark enough keeps its own channels and is only made opaque.
    if (luminanceOf(linear) <= kReadableBackLuminance) {
        return rgb | kOpaque;
    }
    return fromLinear(atLuminance(linear, kReadableBackLuminance));
}

Rgb readableText(Rgb rgb) {
    const Linear linear = toLinear(rgb);
    const double now = luminanceOf(linear);
    // Luminance 0.95 and up goes to 1.0 (white), 0.5 and up to 0.6, and the rest to 0.32, so even
    // a dark text is lightened.
    const double tier = now >= kBrightFrom   ? kReadableTextBright
                        : now >= kMiddleFrom ? kReadableTextMiddle
                                             : kReadableTextDim;
    return fromLinear(atLuminance(linear, tier));
}

}  // namespace core
