/*
 * Checks the four balance drawings that balance::pictures::pixels returns. Each must be 500 by 375
 * pixels and use exactly the seven named colours, and fixed probe points, pan boxes, strings, beam
 * ends and one blank square must show the expected colours. Pan geometry is tabled in twips and
 * turned into pixel rows and columns by firstPixel and lastPixel. Slot places come from slotPlace
 * and are read in pixels through slotPixels, which ties each drawing to the slot grids standing in
 * its pans. kDrawings and kProbes are parallel arrays that the Probes test walks with one shared
 * index.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/balance/pictures/balance_pictures.h"
#include "core/balance/pictures/slot_grids.h"
#include "tests/core/balance/pictures/pixel_probes.h"

namespace {

using balance::pictures::Grid;
using balance::pictures::kLeftUp;
using balance::pictures::kLevel;
using balance::pictures::kRightUp;
using balance::pictures::kSlightlyTilted;
using core::Picture;
using pixelprobes::Area;
using pixelprobes::at;
using pixelprobes::count;
using pixelprobes::rgb;

// The seven colours a drawing may use.
constexpr core::Rgb kGround = rgb(255, 255, 255);
constexpr core::Rgb kBeam = rgb(128, 0, 0);
constexpr core::Rgb kPostOutline = rgb(0, 0, 128);
constexpr core::Rgb kPostFill = rgb(54, 54, 220);
constexpr core::Rgb kPan = rgb(255, 0, 255);
constexpr core::Rgb kString = rgb(0, 128, 128);
constexpr core::Rgb kPivot = rgb(255, 255, 0);

// Maps a colour to its name, so a failed EXPECT_STREQ shows words instead of numbers. Every colour
// outside the seven gives the same text, so a probe only matches when the pixel holds exactly the
// expected colour. The switch needs core::Rgb to work as a case label, with the constants above as
// constant expressions.
const char* nameOf(core::Rgb c) {
    switch (c) {
        case kGround:
            return "ground";
        case kBeam:
            return "beam";
        case kPostOutline:
            return "post outline";
        case kPostFill:
            return "post fill";
        case kPan:
            return "pan";
        case kString:
            return "string";
        case kPivot:
            return "pivot";
        default:
            return "a foreign colour";
    }
}

const core::PixelBuffer& image(Picture picture) {
    return balance::pictures::pixels(picture);
}

// Converts a slot's place from twips to a pixel Area through pixelprobes::toPixels, the form that
// count and contains take.
Area slotPixels(Grid grid, int index) {
    return pixelprobes::toPixels(balance::pictures::slotPlace(grid, index));
}

struct Pixel {
    int x;
    int y;
};

// The drawing's lowest pixel of the given colour.
Pixel lowest(const core::PixelBuffer& picture, core::Rgb colour) {
    // Scans rows from the bottom and each row from the left, so the result is the leftmost pixel
    // of the lowest row holding the colour.
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (at(picture, x, y) == colour) {
                return {x, y};
            }
        }
    }
    // {-1, -1} means the colour does not appear anywhere in the drawing.
    return {-1, -1};
}

struct NamedDrawing {
    Picture picture;
    const char* name;
};

// Order matters: kProbes holds the probe list for each drawing at the same index.
constexpr std::array<NamedDrawing, 4> kDrawings{{{kLevel, "level"},
                                                 {kSlightlyTilted, "slightly tilted"},
                                                 {kRightUp, "right-up"},
                                                 {kLeftUp, "left-up"}}};

// A named point and the colour the drawing must show there, in pixel coordinates with y growing
// downwards.
struct Probe {
    const char* what;
    int x;
    int y;
    core::Rgb colour;
};

// The paired inside and outside probes pin the level beam to rows 115..131 and columns 12..488.
// The pivot is centred at (250, 126): a beam pixel at the pin, pivot colour 4 pixels out in each
// direction, and beam again at 5.
constexpr Probe kLevelProbes[] = {
    {"beam, left end, top row", 12, 115, kBeam},
    {"beam, right end, bottom row", 488, 131, kBeam},
    {"beam, left end, bottom row", 12, 131, kBeam},
    {"beam, right end, top row", 488, 115, kBeam},
    {"left of the beam", 11, 123, kGround},
    {"right of the beam", 489, 123, kGround},
    {"above the beam", 200, 114, kGround},
    {"below the beam", 200, 132, kGround},
    {"post apex hidden, nothing above the beam", 250, 112, kGround},
    {"post base band, left corner", 209, 374, kPostOutline},
    {"post base band, right corner", 291, 374, kPostOutline},
    {"post base band, top row", 250, 370, kPostOutline},
    {"post fill above the base band", 250, 369, kPostFill},
    {"post fill", 250, 300, kPostFill},
    {"post left outline", 213, 360, kPostOutline},
    {"left of the post base", 208, 374, kGround},
    {"right of the post base", 292, 374, kGround},
    {"post tip under the beam, left", 246, 132, kPostOutline},
    {"post tip under the beam, right", 254, 132, kPostOutline},
    {"beside the post tip, left", 245, 132, kGround},
    {"beside the post tip, right", 255, 132, kGround},
    {"pivot pin", 250, 126, kBeam},
    {"pivot left", 246, 126, kPivot},
    {"pivot right", 254, 126, kPivot},
    {"pivot top", 250, 122, kPivot},
    {"pivot bottom", 250, 130, kPivot},
    {"beam beside the pivot", 245, 126, kBeam},
    {"beam above the pivot", 250, 121, kBeam},
    {"left pan's strings meet", 99, 129, kString},
    {"right pan's strings meet", 407, 127, kString},
    {"halfway up the left pan's left string", 60, 152, kString},
    {"halfway up the left pan's right string", 134, 152, kString},
    {"halfway up the right pan's left string", 370, 150, kString},
    {"halfway up the right pan's right string", 444, 150, kString},
    {"inside the left V", 99, 160, kGround},
};

// The beam falls from rows 109..125 at its left end to rows 129..145 at its right. The post stands
// one row higher than in the level drawing, so row 374 under it is ground.
constexpr Probe kSlightlyTiltedProbes[] = {
    {"beam, left end, top row", 12, 109, kBeam},
    {"beam, left end, bottom row", 12, 125, kBeam},
    {"beam, right end, top row", 489, 129, kBeam},
    {"beam, right end, bottom row", 489, 145, kBeam},
    {"above the beam's left end", 12, 108, kGround},
    {"below the beam's left end", 12, 126, kGround},
    {"above the beam's right end", 489, 128, kGround},
    {"below the beam's right end", 489, 146, kGround},
    {"left of the beam", 11, 117, kGround},
    {"right of the beam", 490, 137, kGround},
    {"post base band, bottom row, middle", 250, 373, kPostOutline},
    {"post base band, left corner", 209, 373, kPostOutline},
    {"post base band, right corner", 291, 373, kPostOutline},
    {"post base band, top row", 250, 369, kPostOutline},
    {"post fill above the base band", 250, 368, kPostFill},
    {"under the raised post", 250, 374, kGround},
    {"pivot pin", 250, 130, kBeam},
    {"pivot left", 246, 130, kPivot},
    {"pivot right", 254, 130, kPivot},
    {"pivot top", 250, 126, kPivot},
    {"pivot bottom", 250, 134, kPivot},
    {"left pan's strings meet", 91, 127, kString},
    {"right pan's strings meet", 406, 139, kString},
    {"halfway up the left pan's left string", 52, 147, kString},
    {"halfway up the left pan's right string", 127, 147, kString},
    {"halfway up the right pan's left string", 370, 156, kString},
    {"halfway up the right pan's right string", 444, 156, kString},
};

// The right-up beam is steep: x grows by 31 or 32 pixels for every 64 rows it rises. Its upper
// end, at column 284, meets the raised pan's wall at column 285.
constexpr Probe kRightUpProbes[] = {
    {"beam, a quarter up", 189, 242, kBeam},
    {"beam, halfway up", 220, 178, kBeam},
    {"beam, three quarters up", 252, 114, kBeam},
    {"left of the beam, halfway up", 207, 178, kGround},
    {"right of the beam, halfway up", 234, 178, kGround},
    {"beam's upper end, last column", 284, 48, kBeam},
    {"beam's upper end, higher", 284, 40, kBeam},
    {"beam's upper end, lower", 284, 56, kBeam},
    {"raised pan's inner wall against the beam", 285, 48, kPan},
    {"pivot pin", 248, 136, kBeam},
    {"pivot left", 244, 136, kPivot},
    {"pivot right", 252, 136, kPivot},
    {"pivot top", 248, 132, kPivot},
    {"pivot bottom", 248, 140, kPivot},
    {"post base band", 250, 372, kPostOutline},
    {"post fill", 250, 300, kPostFill},
};

// Mirrors right-up: here x grows as the beam descends. The upper end, at column 218, meets the
// raised pan's wall at column 217.
constexpr Probe kLeftUpProbes[] = {
    {"beam, a quarter down", 248, 113, kBeam},
    {"beam, halfway down", 278, 177, kBeam},
    {"beam, three quarters down", 307, 241, kBeam},
    {"left of the beam, halfway down", 265, 177, kGround},
    {"right of the beam, halfway down", 291, 177, kGround},
    {"beam's upper end, first column", 218, 48, kBeam},
    {"beam's upper end, higher", 218, 40, kBeam},
    {"beam's upper end, lower", 218, 56, kBeam},
    {"raised pan's inner wall against the beam", 217, 48, kPan},
    {"pivot pin", 252, 139, kBeam},
    {"pivot left", 248, 139, kPivot},
    {"pivot right", 256, 139, kPivot},
    {"pivot top", 252, 135, kPivot},
    {"pivot bottom", 252, 143, kPivot},
    {"post base band", 250, 372, kPostOutline},
    {"post fill", 250, 300, kPostFill},
};

// One span per drawing, in kDrawings order; the arrays differ in length, and each span keeps its
// own.
const std::array<std::span<const Probe>, 4> kProbes{kLevelProbes, kSlightlyTiltedProbes,
                                                    kRightUpProbes, kLeftUpProbes};

// Twips in the coordinates of the slots; pixel (x, y) covers 15x..15x + 15.
struct Edges {
    int left;
    // right and bottom are exclusive edges, read through lastPixel; left and top are read through
    // firstPixel.
    int right;
    int top;
    int bottom;
};

// Describes one pan in one drawing, in twips: its box outline, the inner faces of its two walls,
// the top of its floor, the grid of slots standing in it and the area that grid must span.
struct PanRow {
    const char* name;
    Picture drawing;
    Edges outline;
    int openingLeft;
    int openingRight;
    int floorTop;
    Grid grid;
    Edges gridArea;
    // Right edge of the last slot in row index 1. For the level right pan it reaches past
    // gridArea.right (7095 against 6975).
    int middleRowRight;
    // How many fully pan-coloured rows each bottom-row slot contains; the table uses values from 1
    // to kFloorRows.
    int floorRowsHidden;
};

// clang-format off
constexpr PanRow kPans[] = {
    {"level, left",             kLevel,          {255, 2625, 2625, 3855},  390,  2490, 3720, Grid::Picture4, {480, 2295, 2640, 3735},   2295, 1},
    {"level, right",            kLevel,          {4920, 7290, 2580, 3810}, 5055, 7155, 3675, Grid::Picture5, {5160, 6975, 2640, 3735}, 7095, 4},
    {"slightly tilted, left",   kSlightlyTilted, {150, 2520, 2490, 3720},  285,  2385, 3585, Grid::Picture4, {480, 2295, 2640, 3735},   2295, 9},
    {"slightly tilted, right",  kSlightlyTilted, {4950, 7320, 2595, 3840}, 5085, 7185, 3705, Grid::Picture5, {5160, 6975, 2640, 3735}, 7095, 2},
    {"right-up, left lowered",  kRightUp,        {615, 2985, 4380, 5610},  750,  2850, 5475, Grid::Picture8, {960, 2775, 4440, 5535},   2775, 4},
    {"right-up, right raised",  kRightUp,        {4275, 6645, 15, 1260},   4410, 6510, 1125, Grid::Picture9, {4560, 6375, 120, 1215},   6375, 6},
    {"left-up, left raised",    kLeftUp,         {900, 3270, 30, 1275},    1035, 3135, 1140, Grid::Picture6, {1200, 3015, 120, 1215},   3015, 5},
    {"left-up, right lowered",  kLeftUp,         {4575, 6945, 4380, 5610}, 4710, 6810, 5475, Grid::Picture7, {4800, 6615, 4440, 5535}, 6615, 4},
};
// clang-format on

constexpr int kFloorRows = 9;
// Below this many rows under its top, a wall is whole whatever its slanted top.
constexpr int kWallTopDepth = 10;

// Pixel where a left or top twip edge starts. With the 15 twips per pixel noted at Edges, 255
// gives column 17.
int firstPixel(int edge) {
    return edge / core::kTwipsPerPixel;
}
// Last pixel before an exclusive right or bottom edge: 2625 / 15 = 175, so column 174. Integer
// division truncates an edge that is not a multiple.
int lastPixel(int edge) {
    return edge / core::kTwipsPerPixel - 1;
}

// Only for these two drawings does GridsStandInThePans require slots to hold no beam pixel; in the
// steep drawings a corner slot covers the beam's lower end.
bool hangsLevel(Picture drawing) {
    return drawing == kLevel || drawing == kSlightlyTilted;
}

// The two grids standing in a drawing's pans, the same pairs that kPans lists. Every other grid
// must lie on plain ground.
std::array<Grid, 2> gridsShownWith(Picture drawing) {
    if (drawing == kRightUp) {
        return {Grid::Picture8, Grid::Picture9};
    }
    if (drawing == kLeftUp) {
        return {Grid::Picture6, Grid::Picture7};
    }
    return {Grid::Picture4, Grid::Picture5};
}

// Collects every pixel's colour in a set, so the test fails both when a foreign colour appears and
// when one of the seven is missing.
TEST(BalanceDrawings, SizeAndSevenColours) {
    const std::set<core::Rgb> seven{kGround, kBeam, kPostOutline, kPostFill, kPan, kString, kPivot};
    for (const NamedDrawing& d : kDrawings) {
        SCOPED_TRACE(d.name);
        const core::PixelBuffer& picture = image(d.picture);
        EXPECT_EQ(picture.width(), 500);
        EXPECT_EQ(picture.height(), 375);
        std::set<core::Rgb> used;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                used.insert(at(picture, x, y));
            }
        }
        EXPECT_EQ(used, seven);
    }
}

// Compares names so that failures read as words; the streamed text adds the drawing, the probe and
// its coordinates.
TEST(BalanceDrawings, Probes) {
    for (std::size_t i = 0; i < kDrawings.size(); ++i) {
        const core::PixelBuffer& picture = image(kDrawings[i].picture);
        for (const Probe& p : kProbes[i]) {
            EXPECT_STREQ(nameOf(at(picture, p.x, p.y)), nameOf(p.colour))
                << kDrawings[i].name << ": " << p.what << " (" << p.x << ", " << p.y << ")";
        }
    }
}

// Each pan is an open box: a floor 9 rows thick and two walls 9 columns wide.
TEST(BalanceDrawings, Pans) {
    // Worked example, level left pan: columns 17..174 and rows 175..256, with the floor from row
    // 248 (9 rows). The opening spans columns 26..165, so the walls are columns 17..25 and
    // 166..174, 9 each.
    for (const PanRow& p : kPans) {
        SCOPED_TRACE(p.name);
        const core::PixelBuffer& picture = image(p.drawing);
        const int left = firstPixel(p.outline.left);
        const int right = lastPixel(p.outline.right);
        const int top = firstPixel(p.outline.top);
        const int bottom = lastPixel(p.outline.bottom);
        const int floorTop = firstPixel(p.floorTop);
        const int openLeft = firstPixel(p.openingLeft);
        const int openRight = lastPixel(p.openingRight);
        // Checks the table itself: a wrong floorTop or bottom shows up here before any pixel is
        // read.
        EXPECT_EQ(bottom - floorTop + 1, kFloorRows);

        const Area floor = Area::corners(left, floorTop, right, bottom);
        EXPECT_EQ(count(picture, floor, kPan), floor.width() * floor.height());
        // Walls are required to be whole only from kWallTopDepth rows below the top, because their
        // tops may slant. The next two checks only ask that some pan pixel reaches the top row.
        const Area leftWall = Area::corners(left, top + kWallTopDepth, openLeft - 1, floorTop - 1);
        const Area rightWall =
            Area::corners(openRight + 1, top + kWallTopDepth, right, floorTop - 1);
        EXPECT_EQ(count(picture, leftWall, kPan), leftWall.width() * leftWall.height());
        EXPECT_EQ(count(picture, rightWall, kPan), rightWall.width() * rightWall.height());
        EXPECT_GT(count(picture, Area::corners(left, top, openLeft - 1, top), kPan), 0)
            << "the left wall reaches the top row";
        EXPECT_GT(count(picture, Area::corners(openRight + 1, top, right, top), kPan), 0)
            << "the right wall reaches the top row";

        // Nothing outside the box may be pan: not the opening down to the floor, the columns just
        // left and right of it, nor any row above or below it.
        EXPECT_EQ(count(picture, Area::corners(openLeft, top, openRight, floorTop - 1), kPan), 0);
        EXPECT_EQ(count(picture, Area::corners(left - 1, top, left - 1, bottom), kPan), 0);
        EXPECT_EQ(count(picture, Area::corners(right + 1, top, right + 1, bottom), kPan), 0);
        EXPECT_EQ(count(picture, Area::corners(left, 0, right, top - 1), kPan), 0);
        EXPECT_EQ(
            count(picture, Area::corners(left, bottom + 1, right, picture.height() - 1), kPan), 0);
    }
}

// The fruit stands in the pan: the grid lies in the opening and its bottom row of slots hides
// the top rows of the floor.
TEST(BalanceDrawings, GridsStandInThePans) {
    using balance::pictures::kSlotsPerGrid;
    using balance::pictures::kSlotsPerRow;
    for (const PanRow& p : kPans) {
        SCOPED_TRACE(p.name);
        const core::PixelBuffer& picture = image(p.drawing);
        for (int i = 0; i < kSlotsPerGrid; ++i) {
            SCOPED_TRACE("slot " + std::to_string(i));
            const core::Twips slot = balance::pictures::slotPlace(p.grid, i);
            const int slotRight = slot.left + slot.width;
            // Slot 0 is at the bottom left and the last slot at the top. So slot i lies in row i /
            // kSlotsPerRow, counted upwards, and in column i % kSlotsPerRow.
            const bool middleRow = i / kSlotsPerRow == 1;
            const bool lastColumn = i % kSlotsPerRow == kSlotsPerRow - 1;
            if (i == 0) {
                EXPECT_EQ(slot.left, p.gridArea.left);
                EXPECT_EQ(slot.top + slot.height, p.gridArea.bottom);
            }
            if (i == kSlotsPerGrid - 1) {
                EXPECT_EQ(slot.top, p.gridArea.top);
            }
            if (lastColumn) {
                EXPECT_EQ(slotRight, middleRow ? p.middleRowRight : p.gridArea.right);
            }
            // Bounds stay in twips: the slot must fit between the walls' inner faces and start no
            // higher than the pan's top.
            EXPECT_TRUE(slot.left >= p.openingLeft && slotRight <= p.openingRight);
            EXPECT_GE(slot.top, p.outline.top);

            // In pixels, a slot must not cover the post, must not cover the beam in the level
            // drawings, and must not cover pan above the floor.
            const Area pixels = slotPixels(p.grid, i);
            EXPECT_EQ(count(picture, pixels, kPostOutline) + count(picture, pixels, kPostFill), 0);
            if (hangsLevel(p.drawing)) {
                EXPECT_EQ(count(picture, pixels, kBeam), 0);
            }
            // The strip runs from the slot's top row to the row before the floor. For an upper
            // slot it reaches past the slot, down through the empty opening.
            const Area aboveFloor = Area::sized(pixels.left, pixels.top, pixels.width(),
                                                firstPixel(p.floorTop) - pixels.top);
            EXPECT_EQ(count(picture, aboveFloor, kPan), 0);
        }
        // Only the bottom row of slots, 0..kSlotsPerRow-1, overlaps the floor.
        for (int i = 0; i < kSlotsPerRow; ++i) {
            SCOPED_TRACE("bottom slot " + std::to_string(i));
            const Area slot = slotPixels(p.grid, i);
            int hidden = 0;
            for (int y = slot.top; y <= slot.bottom; ++y) {
                // A row counts as hidden floor only when every pixel across the slot is pan; the
                // bool adds as 0 or 1.
                hidden += count(picture, Area::sized(slot.left, y, slot.width(), 1), kPan) ==
                          slot.width();
            }
            EXPECT_EQ(hidden, p.floorRowsHidden);
            // When a slot ends inside the floor, the row just below it must still be whole floor.
            // This places the slot's bottom within the floor, not below it.
            if (hidden < kFloorRows) {
                const Area below = Area::sized(slot.left, slot.bottom + 1, slot.width(), 1);
                EXPECT_EQ(count(picture, below, kPan), slot.width());
            }
        }
    }
}

// The static_cast takes grids as numbered 0..kGridCount-1, and every slot of an unshown grid must
// show only ground. The message names grid g as Picture followed by g + 4.
TEST(BalanceDrawings, UnusedGridsLieOnGround) {
    for (const NamedDrawing& d : kDrawings) {
        const auto shown = gridsShownWith(d.picture);
        const core::PixelBuffer& picture = image(d.picture);
        for (int g = 0; g < balance::pictures::kGridCount; ++g) {
            const auto grid = static_cast<Grid>(g);
            if (grid == shown[0] || grid == shown[1]) {
                continue;
            }
            for (int i = 0; i < balance::pictures::kSlotsPerGrid; ++i) {
                const Area slot = slotPixels(grid, i);
                EXPECT_EQ(count(picture, slot, kGround), slot.width() * slot.height())
                    << d.name << ", Picture" << g + 4 << "(" << i << ")";
            }
        }
    }
}

// The lowered pan's top corner slot hides the lower end of the beam and part of the slack
// string; its neighbour a little of the string; no other slot of the grid covers either.
TEST(BalanceDrawings, LowerBeamEndUnderTheTopCornerSlot) {
    // beamSlot must hold the beam's lowest pixel; otherStringSlot is the only other slot allowed
    // to show string.
    struct Case {
        const char* name;
        Picture drawing;
        Grid grid;
        int beamSlot;
        int otherStringSlot;
    };
    const Case cases[] = {
        {"right-up, Picture8(8)", kRightUp, Grid::Picture8, 8, 7},
        {"left-up, Picture7(6)", kLeftUp, Grid::Picture7, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::PixelBuffer& picture = image(c.drawing);
        // In these steep drawings, the leftmost pixel of the beam's lowest row is its lower end.
        const Pixel beamEnd = lowest(picture, kBeam);
        EXPECT_TRUE(slotPixels(c.grid, c.beamSlot).contains(beamEnd.x, beamEnd.y));
        for (int i = 0; i < balance::pictures::kSlotsPerGrid; ++i) {
            const Area slot = slotPixels(c.grid, i);
            // Comparing two bools makes each slot either require or forbid the colour. Beam may
            // appear only in beamSlot; string only in beamSlot and otherStringSlot.
            EXPECT_EQ(count(picture, slot, kBeam) > 0, i == c.beamSlot) << "slot " << i;
            EXPECT_EQ(count(picture, slot, kString) > 0, i == c.beamSlot || i == c.otherStringSlot)
                << "slot " << i;
        }
    }
}

// The white square at the box's left edge (x 0..24, rows 136..160) covers only ground, but for
// the end of a string in the slightly tilted drawing.
TEST(BalanceDrawings, BlankHolderSquare) {
    // Upper bound on string pixels, used only for the slightly tilted drawing; the other drawings
    // must have none in the square.
    constexpr int kAFewPixels = 20;
    // Corners are inclusive, so the square is 25 by 25 pixels.
    const Area square = Area::corners(0, 136, 24, 160);
    for (const NamedDrawing& d : kDrawings) {
        SCOPED_TRACE(d.name);
        const core::PixelBuffer& picture = image(d.picture);
        const int fewestString = d.picture == kSlightlyTilted ? 1 : 0;
        const int string = count(picture, square, kString);
        // Ground plus string must fill the square, so no other colour appears there.
        EXPECT_EQ(count(picture, square, kGround) + string, square.width() * square.height());
        EXPECT_GE(string, fewestString);
        EXPECT_LE(string, fewestString > 0 ? kAFewPixels : 0);
    }
}

// Short stubs rise inwards from the wall tops and leave the picture at its top edge.
TEST(BalanceDrawings, RaisedPanStubs) {
    // left and right are the raised pan's first and last columns. For right-up they are 4275 and
    // 6645 twips, giving 285 and 442.
    struct Case {
        const char* name;
        Picture drawing;
        int left;
        int right;
    };
    const Case cases[] = {
        {"right-up, right pan", kRightUp, 285, 442},
        {"left-up, left pan", kLeftUp, 60, 217},
    };
    // How far a stub may reach past the pan's columns and below row 0.
    constexpr int kStubReach = 14;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::PixelBuffer& picture = image(c.drawing);
        // above widens the pan by kStubReach columns on each side, over rows 0..40. nearLeft and
        // nearRight are two corner boxes, 19 columns by 15 rows each; for 285..442 they cover
        // columns 285..303 and 424..442. The boxes do not overlap, so above's count equals their
        // sum only when all string there lies in the corners.
        const Area above = Area::corners(c.left - kStubReach, 0, c.right + kStubReach, 40);
        const Area nearLeft = Area::corners(c.left, 0, c.left + kStubReach + 4, kStubReach);
        const Area nearRight = Area::corners(c.right - kStubReach - 4, 0, c.right, kStubReach);
        const int stubs = count(picture, nearLeft, kString) + count(picture, nearRight, kString);
        EXPECT_GT(stubs, 0);
        EXPECT_EQ(count(picture, above, kString), stubs);
        // Row 0 must hold string near each wall, so both stubs run off the picture's top edge.
        EXPECT_GT(count(picture, Area::corners(c.left, 0, c.left + kStubReach, 0), kString), 0);
        EXPECT_GT(count(picture, Area::corners(c.right - kStubReach, 0, c.right, 0), kString), 0);
    }
}

// One string runs from the outer wall top a few rows above the wall tops, sags to the lower end
// of the beam below them and rises again to the inner wall top.
TEST(BalanceDrawings, SlackString) {
    // outerWall and innerWall are the first columns of the two 9-wide walls; inwards is the step
    // towards the beam, +1 or -1.
    struct Case {
        const char* name;
        Picture drawing;
        int outerWall;
        int inwards;
        int innerWall;
    };
    const Case cases[] = {
        {"right-up, left pan", kRightUp, 41, 1, 190},
        {"left-up, right pan", kLeftUp, 454, -1, 305},
    };
    // Row of the lowered pans' wall tops: an outline top of 4380 twips gives row 292.
    constexpr int kWallTop = 292;
    constexpr int kAFewRows = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::PixelBuffer& picture = image(c.drawing);
        const Area wallTops[] = {
            Area::corners(c.outerWall, kWallTop - 4, c.outerWall + 8, kWallTop),
            Area::corners(c.innerWall, kWallTop - 4, c.innerWall + 8, kWallTop)};
        for (const Area& top : wallTops) {
            EXPECT_GT(count(picture, top, kString), 0) << top;
        }
        // First column past the outer wall on the beam's side: 41 + 9 = 50 going right, or 454 - 1
        // = 453 going left. The sampled columns are then 60..110 or 443..393.
        const int outerInside = c.inwards > 0 ? c.outerWall + 9 : c.outerWall - 1;
        for (int step = 10; step <= 60; step += 10) {
            const int x = outerInside + c.inwards * step;
            // In each sampled column the string must appear within kAFewRows rows above the wall
            // tops and never at or below row 292.
            EXPECT_GT(
                count(picture, Area::corners(x, kWallTop - kAFewRows, x, kWallTop - 1), kString), 0)
                << "column " << x;
            EXPECT_EQ(count(picture, Area::corners(x, kWallTop, x, picture.height() - 1), kString),
                      0)
                << "column " << x;
        }
        // The beam's lower end lies below the wall tops, and some string must lie in the 7 by 7
        // block centred on it.
        const Pixel beamEnd = lowest(picture, kBeam);
        EXPECT_GT(beamEnd.y, kWallTop);
        EXPECT_GT(count(picture, Area::sized(beamEnd.x - 3, beamEnd.y - 3, 7, 7), kString), 0);
    }
}

// Where a string crosses a column it leaves one run 5 pixels thick across, so 5 to 7 rows tall
// for the slopes of these strings.
TEST(BalanceDrawings, StringsFivePixelsThick) {
    // A column and an inclusive row range that the string should cross exactly once.
    struct Case {
        const char* name;
        Picture drawing;
        int x;
        int fromRow;
        int toRow;
    };
    const Case cases[] = {
        {"level, left pan's left string", kLevel, 60, 140, 165},
        {"level, right pan's right string", kLevel, 444, 135, 165},
        {"slightly tilted, left pan's right string", kSlightlyTilted, 127, 135, 160},
        {"right-up, slack string", kRightUp, 80, 270, 291},
        {"left-up, slack string", kLeftUp, 420, 270, 291},
    };
    constexpr int kThinnest = 5;
    constexpr int kThickest = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::PixelBuffer& picture = image(c.drawing);
        std::vector<int> runs;
        // Counts runs of consecutive string pixels down the column; a run starts at fromRow or
        // after a non-string pixel.
        for (int y = c.fromRow; y <= c.toRow; ++y) {
            if (at(picture, c.x, y) == kString) {
                if (y == c.fromRow || at(picture, c.x, y - 1) != kString) {
                    runs.push_back(0);
                }
                ++runs.back();
            }
        }
        // ASSERT ends the test before runs[0] is read when no run, or more than one, was found.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_GE(runs[0], kThinnest);
        EXPECT_LE(runs[0], kThickest);
    }
}

}  // namespace
