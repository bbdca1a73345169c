#pragma once

#include <QFont>
#include <QStringList>

namespace rt {

enum class Face {
    Gothic,       // "ＭＳ Ｐゴシック" and its stand-ins
    RoundGothic,  // "HG丸ｺﾞｼｯｸM-PRO" and its stand-ins
    Default,      // the runtime's own face, for boxes that name none
};

struct FontSpec {
    Face face = Face::Default;
    double points = 9.0;
    bool bold = false;
};

// Families asked for, best first; Qt takes the first one installed.
QStringList familiesFor(Face face);

// Pixel size for a point size at 20 twips per point and 15 twips per pixel.
int pointsToPixels(double points);

// Text is laid out in lines one em apart. CJK faces put the em box from 0.88 em above the
// baseline to 0.12 em below it, whatever their own ascent and line spacing.
inline constexpr double kEmAscent = 0.88;

QFont makeFont(const FontSpec& request);

}  // namespace rt
