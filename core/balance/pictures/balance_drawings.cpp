#include "core/balance/pictures/balance_drawings.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "core/balance/pictures/balance_pictures.h"
#include "core/balance/pictures/raster.h"
#include "core/shared/colour.h"

namespace balance::pictures {

namespace {

// The parts of a balance and their colours (layout colour values, &H00BBGGRR&).
enum class Part { Ground, Beam, PostOutline, PostFill, Pan, String, Pivot };
constexpr int kPartCount = 7;
constexpr std::array<std::uint32_t, kPartCount> kPartColourValues{
    0x00FFFFFF,  // ground
    0x00000080,  // beam, and the pin dot at the centre of the pivot
    0x00800000,  // post outline
    0x00DC3636,  // post fill
    0x00FF00FF,  // pans
    0x00808000,  // strings
    0x0000FFFF,  // pivot
};

constexpr core::Rgb colour(Part part) {
    return core::fromColourValue(kPartColourValues[static_cast<std::size_t>(part)]);
}

constexpr int kWidth = 500;
constexpr int kHeight = 375;

// The post: a triangle standing on the bottom edge, its top hidden behind the beam.
constexpr int kPostBaseLeft = 209;
constexpr int kPostBaseRight = 291;
constexpr int kPostBaseRow = 374;
constexpr int kPostApexRow = 104;
constexpr int kPostOutline = 5;

constexpr int kBeamThickness = 17;
constexpr int kPivotDiameter = 9;
constexpr int kPanWidth = 158;
constexpr int kFloorThickness = 9;
constexpr int kWallThickness = 9;
constexpr int kStringWidth = 5;
// A raised pan hangs from a point this far above the picture, so only stubs of its strings show.
constexpr int kOutOfSightHangingRow = -40;

struct Pixel {
    int x;
    int y;
};

constexpr Point centre(Pixel p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

enum class BeamShape {
    Band,   // vertical ends; `from` and `to` are the top pixels of the first and last column
    Steep,  // `from` is the centre of the lower end, `to` a point on the centre line near the
            // upper end, which is cut off vertically at `cutColumn`
};

struct Beam {
    BeamShape shape;
    Pixel from;
    Pixel to;
    int cutColumn = 0;
};

enum class Strings {
    ToHangingPoint,  // an upside-down V from the wall tops
    Slack,           // one wavy string from the outer wall over the beam end to the inner wall
};

struct Pan {
    int left;
    int floorTop;
    int wallTop;
    Strings strings;
    Pixel hangingPoint{};
};

struct Drawing {
    int postLift;
    Beam beam;
    Pixel pivot;
    Pan left;
    Pan right;
    std::span<const Pixel> slackString;  // hand-drawn course, outer wall first
};

constexpr std::array<Pixel, 12> kRightUpSlackString{{{45, 291},
                                                     {56, 286},
                                                     {72, 285},
                                                     {90, 288},
                                                     {108, 285},
                                                     {124, 287},
                                                     {138, 294},
                                                     {150, 303},
                                                     {158, 306},
                                                     {168, 304},
                                                     {180, 298},
                                                     {194, 291}}};

constexpr std::array<Pixel, 12> kLeftUpSlackString{{{458, 291},
                                                    {447, 286},
                                                    {431, 285},
                                                    {413, 288},
                                                    {395, 285},
                                                    {379, 287},
                                                    {366, 294},
                                                    {350, 302},
                                                    {337, 306},
                                                    {327, 304},
                                                    {317, 298},
                                                    {309, 291}}};

// Pixel positions: beam, pivot centre, and for each pan its first column, first floor row,
// first wall row and how it hangs.
constexpr int kDrawingCount = 4;
constexpr std::array<Drawing, kDrawingCount> kDrawings{{
    {// level
     0,
     {BeamShape::Band, {12, 115}, {488, 115}},
     {250, 126},
     {17, 248, 175, Strings::ToHangingPoint, {99, 129}},
     {328, 245, 172, Strings::ToHangingPoint, {407, 127}},
     {}},
    {// slightly tilted; its post stands one row higher
     1,
     {BeamShape::Band, {12, 109}, {489, 129}},
     {250, 130},
     {10, 239, 166, Strings::ToHangingPoint, {91, 127}},
     {330, 247, 173, Strings::ToHangingPoint, {406, 139}},
     {}},
    {// right-up
     0,
     {BeamShape::Steep, {158, 306}, {283, 50}, 284},
     {248, 136},
     {41, 365, 292, Strings::Slack},
     {285, 75, 1, Strings::ToHangingPoint, {364, kOutOfSightHangingRow}},
     kRightUpSlackString},
    {// left-up
     0,
     {BeamShape::Steep, {337, 305}, {219, 49}, 218},
     {252, 139},
     {60, 76, 2, Strings::ToHangingPoint, {139, kOutOfSightHangingRow}},
     {305, 365, 292, Strings::Slack},
     kLeftUpSlackString},
}};

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

Point intersection(Point p, Point dp, Point q, Point dq) {
    return p + dp * (cross(q - p, dq) / cross(dp, dq));
}

// Corners listed clockwise on screen.
std::vector<Point> inset(std::span<const Point> corners, double by) {
    const std::size_t n = corners.size();
    std::vector<Point> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point prev = corners[(i + n - 1) % n];
        const Point here = corners[i];
        const Point next = corners[(i + 1) % n];
        const Point d1 = unit(here - prev);
        const Point d2 = unit(next - here);
        out[i] =
            intersection(prev + clockwiseNormal(d1) * by, d1, here + clockwiseNormal(d2) * by, d2);
    }
    return out;
}

// The upper edge of a band beam, as a y between pixel rows.
double bandTop(const Beam& beam, double x) {
    const double slope = double(beam.to.y - beam.from.y) / (beam.to.x - beam.from.x);
    return beam.from.y - 0.5 + (x - beam.from.x) * slope;
}

// The apex would rise above a level beam; the post shows only from the beam down.
void drawPost(Canvas& canvas, int lift, int hiddenAbove) {
    const double bottom = kPostBaseRow + 0.5 - lift;
    const std::array<Point, 3> outline{{
        {(kPostBaseLeft + kPostBaseRight) / 2.0, kPostApexRow - 0.5 - lift},
        {kPostBaseRight + 0.5, bottom},
        {kPostBaseLeft - 0.5, bottom},
    }};
    const PixelArea shown{0, hiddenAbove, kWidth - 1, kHeight - 1};
    canvas.fillPolygon(outline, colour(Part::PostOutline), shown);
    canvas.fillPolygon(inset(outline, kPostOutline), colour(Part::PostFill), shown);
}

// The first row of a band beam over the middle of the post; a steep beam crosses the post's
// top of its own.
int beamTopOverPost(const Beam& beam) {
    if (beam.shape != BeamShape::Band) {
        return 0;
    }
    return static_cast<int>(std::ceil(bandTop(beam, (kPostBaseLeft + kPostBaseRight) / 2.0)));
}

void drawBeam(Canvas& canvas, const Beam& beam) {
    if (beam.shape == BeamShape::Band) {
        const double left = beam.from.x - 0.5;
        const double right = beam.to.x + 0.5;
        auto top = [&](double x) { return bandTop(beam, x); };
        const std::array<Point, 4> band{{{left, top(left)},
                                         {right, top(right)},
                                         {right, top(right) + kBeamThickness},
                                         {left, top(left) + kBeamThickness}}};
        canvas.fillPolygon(band, colour(Part::Beam));
        return;
    }
    const Point lowerEnd = centre(beam.from);
    const Point along = unit(centre(beam.to) - lowerEnd);
    const Point side = clockwiseNormal(along) * (kBeamThickness / 2.0);
    // Long enough to reach past the cut.
    const Point beyondCut = centre(beam.to) + along * kBeamThickness * 2;
    const std::array<Point, 4> bar{
        {lowerEnd + side, beyondCut + side, beyondCut - side, lowerEnd - side}};
    const PixelArea keep = beam.from.x < beam.cutColumn
                               ? PixelArea{0, 0, beam.cutColumn, kHeight - 1}
                               : PixelArea{beam.cutColumn, 0, kWidth - 1, kHeight - 1};
    canvas.fillPolygon(bar, colour(Part::Beam), keep);
}

void drawPivot(Canvas& canvas, Pixel pivot) {
    canvas.fillDisc(centre(pivot), kPivotDiameter / 2.0, colour(Part::Pivot));
    canvas.setPixel(pivot.x, pivot.y, colour(Part::Beam));
}

// A string from a wall top to the hanging point lies along the wall's slanted top: the wall is
// cut along the string's lower edge, which passes through the wall's top corner nearer the
// hanging point.
struct WallString {
    Point corner;      // the wall's highest corner
    Point direction;   // along the string, towards the hanging point
    Point down;        // across the string, downwards
    double outerEdge;  // x of the wall side away from the hanging point
    double cutRowAt(double x) const {
        return corner.y + (x - corner.x) * direction.y / direction.x;
    }
};

WallString wallString(int wallLeft, int wallTop, Pixel hangingPoint) {
    const double leftEdge = wallLeft - 0.5;
    const double rightEdge = wallLeft + kWallThickness - 0.5;
    const bool pointOnRight = hangingPoint.x > wallLeft;
    const Point corner{pointOnRight ? rightEdge : leftEdge, wallTop - 0.5};
    const Point m = centre(hangingPoint);
    const Point towards = m - corner;
    const double halfWidth = kStringWidth / 2.0;
    // The string's centre line runs through the hanging point, half a string width above the
    // corner.
    const double turn = std::asin(halfWidth / length(towards));
    for (double angle : {turn, -turn}) {
        const Point d = unit({towards.x * std::cos(angle) - towards.y * std::sin(angle),
                              towards.x * std::sin(angle) + towards.y * std::cos(angle)});
        Point down = clockwiseNormal(d);
        if (down.y < 0) {
            down = down * -1.0;
        }
        const Point fromLine = corner - m;
        if (fromLine.x * down.x + fromLine.y * down.y > 0) {
            return {corner, d, down, pointOnRight ? leftEdge : rightEdge};
        }
    }
    // Not reached: one of the two turns always leaves the corner below the line.
    return {corner, unit(towards), {0, 1}, pointOnRight ? leftEdge : rightEdge};
}

void drawWall(Canvas& canvas, const Pan& pan, int wallLeft) {
    const double left = wallLeft - 0.5;
    const double right = wallLeft + kWallThickness - 0.5;
    const double bottom = pan.floorTop + kFloorThickness - 0.5;
    if (pan.strings == Strings::Slack) {
        canvas.fillColumns(wallLeft, wallLeft + kWallThickness - 1, pan.wallTop,
                           pan.floorTop + kFloorThickness - 1, colour(Part::Pan));
        return;
    }
    const WallString s = wallString(wallLeft, pan.wallTop, pan.hangingPoint);
    const std::array<Point, 4> wall{
        {{left, s.cutRowAt(left)}, {right, s.cutRowAt(right)}, {right, bottom}, {left, bottom}}};
    canvas.fillPolygon(wall, colour(Part::Pan));
}

void drawHangingString(Canvas& canvas, const WallString& s, Point hangingPoint) {
    const double halfWidth = kStringWidth / 2.0;
    const double outerCut = s.cutRowAt(s.outerEdge);
    const std::array<Point, 4> string{{
        {s.outerEdge, outerCut},
        hangingPoint + s.down * halfWidth,
        hangingPoint - s.down * halfWidth,
        {s.outerEdge, outerCut - kStringWidth / std::abs(s.direction.x)},
    }};
    canvas.fillPolygon(string, colour(Part::String));
}

int rightWallLeft(const Pan& pan) {
    return pan.left + kPanWidth - kWallThickness;
}

void drawPan(Canvas& canvas, const Pan& pan) {
    canvas.fillColumns(pan.left, pan.left + kPanWidth - 1, pan.floorTop,
                       pan.floorTop + kFloorThickness - 1, colour(Part::Pan));
    drawWall(canvas, pan, pan.left);
    drawWall(canvas, pan, rightWallLeft(pan));
}

// Two strings meeting in a pointed top, like a mitred corner.
void drawStrings(Canvas& canvas, const Pan& pan) {
    if (pan.strings != Strings::ToHangingPoint) {
        return;
    }
    const Point m = centre(pan.hangingPoint);
    const WallString left = wallString(pan.left, pan.wallTop, pan.hangingPoint);
    const WallString right = wallString(rightWallLeft(pan), pan.wallTop, pan.hangingPoint);
    drawHangingString(canvas, left, m);
    drawHangingString(canvas, right, m);
    const double halfWidth = kStringWidth / 2.0;
    const Point leftTop = m - left.down * halfWidth;
    const Point rightTop = m - right.down * halfWidth;
    const std::array<Point, 4> top{
        {m, leftTop, intersection(leftTop, left.direction, rightTop, right.direction), rightTop}};
    canvas.fillPolygon(top, colour(Part::String));
}

// A smooth curve through the hand-placed points (Catmull-Rom).
std::vector<Point> smoothThrough(std::span<const Pixel> points) {
    constexpr int kStepsPerSpan = 8;
    std::vector<Point> out;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point p0 = centre(points[i == 0 ? 0 : i - 1]);
        const Point p1 = centre(points[i]);
        const Point p2 = centre(points[i + 1]);
        const Point p3 = centre(points[i + 2 < n ? i + 2 : n - 1]);
        for (int step = 0; step < kStepsPerSpan; ++step) {
            const double t = double(step) / kStepsPerSpan;
            const double t2 = t * t;
            const double t3 = t2 * t;
            out.push_back((p1 * 2.0 + (p2 - p0) * t + (p0 * 2.0 - p1 * 5.0 + p2 * 4.0 - p3) * t2 +
                           (p1 * 3.0 - p0 - p2 * 3.0 + p3) * t3) *
                          0.5);
        }
    }
    if (n > 0) {
        out.push_back(centre(points[n - 1]));
    }
    return out;
}

}  // namespace

core::PixelBuffer drawBalance(core::Picture picture) {
    if (!isDrawing(picture)) {
        return {};
    }
    const Drawing& d =
        kDrawings[static_cast<std::size_t>(picture) - static_cast<std::size_t>(kLevel)];
    Canvas canvas(kWidth, kHeight, colour(Part::Ground));
    drawPost(canvas, d.postLift, beamTopOverPost(d.beam));
    drawBeam(canvas, d.beam);
    drawPivot(canvas, d.pivot);
    drawPan(canvas, d.left);
    drawPan(canvas, d.right);
    drawStrings(canvas, d.left);
    drawStrings(canvas, d.right);
    if (!d.slackString.empty()) {
        canvas.strokePolyline(smoothThrough(d.slackString), kStringWidth, colour(Part::String));
    }
    return canvas.pixels();
}

}  // namespace balance::pictures
