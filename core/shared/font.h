#pragma once

#include <cmath>

#include "core/shared/twips.h"

namespace core {

enum class Face {
    Gothic,       // "ＭＳ Ｐゴシック" and its stand-ins
    RoundGothic,  // "HG丸ｺﾞｼｯｸM-PRO" and its stand-ins
    Default,      // the runtime's own face, for boxes that name none
};

inline constexpr double kDefaultPoints = 9.0;

struct FontSpec {
    Face face = Face::Default;
    double points = kDefaultPoints;
    bool bold = false;
};

// Lines are one em apart: a 24-point line is 480 twips.
constexpr int lineHeightTwips(double points) {
    return static_cast<int>(points * kTwipsPerPoint);
}

// The size in whole pixels that both front-ends draw a face at, and so the width of its em.
inline int pointsToPixels(double points) {
    return static_cast<int>(std::lround(points * kTwipsPerPoint / kTwipsPerPixel));
}

}  // namespace core
