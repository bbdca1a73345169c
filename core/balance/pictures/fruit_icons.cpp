/*
 * Draws the four fruit icons as pixel buffers from shape tests. Each icon has an inside test and a
 * paint function. The watermelon's test is a half oval. The melon's test joins an oval body, a
 * four-cornered stem and a turned oval leaf. render samples every pixel to rate it Bare, Partial
 * or Full, then paints inner pixels by position and rim pixels in one edge shade, leaving the rest
 * white. The grey icons reuse the same shapes with grey paint.
 */
#include "core/balance/pictures/fruit_icons.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "core/balance/pictures/balance_pictures.h"
#include "core/balance/pictures/raster.h"
#include "core/shared/colour.h"

namespace balance::pictures {

namespace {

constexpr core::Rgb kWhite = core::fromColourValue(0x00FFFFFF);

// The watermelon slice: a half disc, cut edge on top, x 1..38 and rows 2..18.
constexpr int kWatermelonWidth = 40;
constexpr int kWatermelonHeight = 21;
// inSlice drops everything above y 1.5, so pixel centres from y 1.5 down to 1.5 + 17 = 18.5 count,
// giving rows 2..18; 19.5 ± 19 gives columns 1..38.
constexpr Point kSliceCentre{19.5, 1.5};  // middle of the cut edge
constexpr double kSliceHalfWidth = 19;
constexpr double kSliceDepth = 17;
constexpr double kRindWidth = 3;
constexpr double kBandWidth = 1;

constexpr core::Rgb kFlesh = core::fromColourValue(0x000000FF);
constexpr core::Rgb kBand = core::fromColourValue(0x003FFFFF);
constexpr core::Rgb kRind = core::fromColourValue(0x00008000);
constexpr core::Rgb kSeed = core::fromColourValue(0x00000000);
constexpr core::Rgb kRindEdge = core::fromColourValue(0x0080C080);

struct Pixel {
    int x;
    int y;
};

// Ten seeds of one to three pixels, on an arc through the flesh.
constexpr std::array<Pixel, 21> kSeedPixels{{
    {9, 4},   {9, 5},             //
    {14, 3},  {15, 3},            //
    {20, 3},                      //
    {25, 3},  {26, 3},            //
    {30, 4},  {30, 5},            //
    {12, 8},  {13, 8},  {12, 9},  //
    {19, 7},  {19, 8},            //
    {26, 8},  {27, 8},  {27, 9},  //
    {16, 11}, {16, 12},           //
    {23, 11}, {23, 12},           //
}};

// The melon: an oval body, x 0..32 and rows 3..20, with a stem and a leaf at its top right.
constexpr int kMelonWidth = 37;
constexpr int kMelonHeight = 21;
constexpr Point kBodyCentre{16, 11.5};
constexpr double kBodyHalfWidth = 16.5;
constexpr double kBodyHalfHeight = 9;
constexpr std::array<Point, 4> kStem{{{22, 5}, {25, 5}, {27, -0.5}, {24.5, -0.5}}};
constexpr Point kLeafCentre{31, 2.5};
constexpr double kLeafHalfLength = 5.5;
constexpr double kLeafHalfWidth = 2.2;
constexpr double kLeafTurnDegrees = -20;
// The shading stroke: a band inside the outline from the lower left over the top left.
constexpr double kStrokeInner = 0.72;
constexpr double kStrokeOuter = 0.92;
constexpr double kStrokeFromDegrees = 115;  // y grows downwards, so 90 is straight down
constexpr double kStrokeToDegrees = -110;
constexpr int kNetSpacing = 6;
constexpr int kCellMiddle = kNetSpacing / 2;

constexpr core::Rgb kBody = core::fromColourValue(0x0000EE00);
constexpr core::Rgb kNetFleck = core::fromColourValue(0x0080FFFF);
constexpr core::Rgb kNetLine = core::fromColourValue(0x0080FF80);
constexpr core::Rgb kNetShadow = core::fromColourValue(0x0000B000);
constexpr core::Rgb kDarkGreen = core::fromColourValue(0x00008000);
constexpr core::Rgb kBodyEdge = core::fromColourValue(0x0080F780);

constexpr core::Rgb kLightGrey = core::fromColourValue(0x00C0C0C0);
constexpr core::Rgb kDarkGrey = core::fromColourValue(0x00808080);
// The grey icons keep a faint green cast at their rims, a trace of the fruit they stand for.
constexpr core::Rgb kGreyEdge = core::fromColourValue(0x00E0E8E0);

// Edge pixels are sampled on a grid; mostly covered ones take the full colour, mostly bare
// ones stay white, and the rest get the icon's one in-between shade.
constexpr int kSamplesPerSide = 4;
// Over the 16 samples, 12 or more covered is Full, 5 to 11 is Partial and 4 or fewer is Bare.
constexpr double kFullCover = 0.75;
constexpr double kBareCover = 0.25;

double ellipseMeasure(Point p, Point c, double halfWidth, double halfHeight) {
    const double u = (p.x - c.x) / halfWidth;
    const double v = (p.y - c.y) / halfHeight;
    return u * u + v * v;
}

// Shrinking both half axes by the same amount gives the inner outlines that paint uses: shrink 3
// marks where the rind ends and 4 where the band ends. A point exactly on the cut edge, y equal to
// 1.5, counts as inside.
bool inSlice(Point p, double shrink) {
    return p.y >= kSliceCentre.y &&
           ellipseMeasure(p, kSliceCentre, kSliceHalfWidth - shrink, kSliceDepth - shrink) <= 1;
}

bool inBody(Point p) {
    return ellipseMeasure(p, kBodyCentre, kBodyHalfWidth, kBodyHalfHeight) <= 1;
}

// Turns the offset from the leaf's centre into the leaf's own axes, with the long axis along the
// turned x; at -20 degrees with y growing downwards that axis rises to the right.
bool inLeaf(Point p) {
    const double turn = kLeafTurnDegrees * std::numbers::pi / 180;
    const Point d = p - kLeafCentre;
    const Point along{d.x * std::cos(turn) + d.y * std::sin(turn),
                      -d.x * std::sin(turn) + d.y * std::cos(turn)};
    return ellipseMeasure(along, {0, 0}, kLeafHalfLength, kLeafHalfWidth) <= 1;
}

// Even-odd crossing test: each edge that straddles p's row (half-open in y) and meets it to the
// right of p flips inside. The straddle test ensures b.y differs from a.y before the division.
bool inStem(Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = kStem.size() - 1; i < kStem.size(); j = i++) {
        const Point a = kStem[i];
        const Point b = kStem[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

bool inMelon(Point p) {
    return inBody(p) || inStem(p) || inLeaf(p);
}

bool onShadingStroke(Point p) {
    const double u = (p.x - kBodyCentre.x) / kBodyHalfWidth;
    const double v = (p.y - kBodyCentre.y) / kBodyHalfHeight;
    const double r = std::hypot(u, v);
    const double degrees = std::atan2(v, u) * 180 / std::numbers::pi;
    return r >= kStrokeInner && r <= kStrokeOuter &&
           (degrees >= kStrokeFromDegrees || degrees <= kStrokeToDegrees);
}

// The built-in % keeps a negative value's sign, so the spacing is added back: x - y = -7 gives -1,
// then 5.
int wrap(int value) {
    return ((value % kNetSpacing) + kNetSpacing) % kNetSpacing;
}

// Lines run on both diagonals, where x + y or x - y is a multiple of 6. Both at once is a
// crossing, and both equal to 3 is a cell's middle. So (6, 0) is a fleck, (1, 5) a line with a = 0
// and b = 2, and (3, 0) a shadow.
core::Rgb netting(int x, int y) {
    const int a = wrap(x + y);
    const int b = wrap(x - y);
    if (a == 0 && b == 0) {
        return kNetFleck;
    }
    if (a == 0 || b == 0) {
        return kNetLine;
    }
    if (a == kCellMiddle && b == kCellMiddle) {
        return kNetShadow;
    }
    return kBody;
}

enum class Cover { Bare, Partial, Full };

// The samples sit at offsets 0.125, 0.375, 0.625 and 0.875 across the pixel's span, x - 0.5 to x +
// 0.5.
Cover coverOf(int x, int y, const std::function<bool(Point)>& inside) {
    constexpr double kStep = 1.0 / kSamplesPerSide;
    int covered = 0;
    for (int sy = 0; sy < kSamplesPerSide; ++sy) {
        for (int sx = 0; sx < kSamplesPerSide; ++sx) {
            covered += inside({x - 0.5 + (sx + 0.5) * kStep, y - 0.5 + (sy + 0.5) * kStep});
        }
    }
    const double cover = double(covered) / (kSamplesPerSide * kSamplesPerSide);
    return cover >= kFullCover ? Cover::Full : cover > kBareCover ? Cover::Partial : Cover::Bare;
}

core::PixelBuffer render(int width, int height, const std::function<bool(Point)>& inside,
                         const std::function<core::Rgb(int, int)>& paint, core::Rgb edgeShade) {
    // Every cover is stored before any pixel is painted, because the rim test reads the covers of
    // all eight neighbours.
    std::vector<Cover> cover(static_cast<std::size_t>(width * height));
    auto coverAt = [&](int x, int y) {
        // Pixels beyond the buffer count as Bare, so a partly covered pixel on the image border is
        // always a rim pixel.
        const bool within = x >= 0 && y >= 0 && x < width && y < height;
        return within ? cover[static_cast<std::size_t>(y * width + x)] : Cover::Bare;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            cover[static_cast<std::size_t>(y * width + x)] = coverOf(x, y, inside);
        }
    }
    // Only a partly covered pixel next to the ground is a rim pixel; one in a notch between
    // two parts takes their colour.
    auto onRim = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (coverAt(x + dx, y + dy) == Cover::Bare) {
                    return true;
                }
            }
        }
        return false;
    };
    core::PixelBuffer image(width, height, kWhite);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Cover c = coverAt(x, y);
            if (c == Cover::Full || (c == Cover::Partial && !onRim(x, y))) {
                image.setPixel(x, y, paint(x, y));
            } else if (c == Cover::Partial) {
                image.setPixel(x, y, edgeShade);
            }
        }
    }
    return image;
}

bool isSeed(int x, int y) {
    for (const Pixel& s : kSeedPixels) {
        if (s.x == x && s.y == y) {
            return true;
        }
    }
    return false;
}

core::PixelBuffer watermelon(bool grey) {
    // Paint works from outside in by pixel centre. Outside the slice shrunk by 3 is rind, outside
    // it shrunk by 4 is the band, and the rest is flesh or seed. The grey icon stops after the
    // rind test, so its band and flesh share one grey.
    auto paint = [grey](int x, int y) {
        const Point p{double(x), double(y)};
        if (!inSlice(p, kRindWidth)) {
            return grey ? kLightGrey : kRind;
        }
        if (grey) {
            return kDarkGrey;
        }
        if (!inSlice(p, kRindWidth + kBandWidth)) {
            return kBand;
        }
        return isSeed(x, y) ? kSeed : kFlesh;
    };
    return render(
        kWatermelonWidth, kWatermelonHeight, [](Point p) { return inSlice(p, 0); }, paint,
        grey ? kGreyEdge : kRindEdge);
}

core::PixelBuffer melon(bool grey) {
    // Stem, leaf and partly covered pixels whose centre falls just outside the oval are painted
    // like the shading stroke; the grey icon keeps this split in two greys.
    auto paint = [grey](int x, int y) {
        const Point p{double(x), double(y)};
        if (!inBody(p) || onShadingStroke(p)) {
            return grey ? kDarkGrey : kDarkGreen;
        }
        return grey ? kLightGrey : netting(x, y);
    };
    return render(kMelonWidth, kMelonHeight, inMelon, paint, grey ? kGreyEdge : kBodyEdge);
}

}  // namespace

core::PixelBuffer drawFruit(core::Picture icon) {
    if (icon == kWatermelon || icon == kGreyWatermelon) {
        return watermelon(icon == kGreyWatermelon);
    }
    if (icon == kMelon || icon == kGreyMelon) {
        return melon(icon == kGreyMelon);
    }
    return {};
}

}  // namespace balance::pictures
