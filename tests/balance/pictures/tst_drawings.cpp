/*
 * Checks the four balance drawings pixel by pixel. Each must be 500 by 375 with exactly seven
 * colours, and fixed probe points must have known colours. Each pan must be an open box, and the
 * fruit slot grids must sit in the pans, clear of the post, and on bare ground where unused. The
 * strings' shapes are checked too. Pan outlines and slot places are given in twips and turned into
 * pixel columns and rows by dividing by 15, through firstPixel, lastPixel and rt::toPixels. Data
 * rows carry a drawing as its Picture value cast to int, and pans and gridsInPans share the rows
 * panRows makes from kPans.
 */
#include <QtTest>
#include <array>
#include <set>
#include <span>
#include <vector>

#include "app/runtime/twips.h"
#include "balance/pictures/balance_pictures.h"
#include "balance/pictures/slot_grids.h"
#include "tests/balance/pictures/pixel_probes.h"

using pictures::Grid;
using pictures::Picture;

namespace {

// The seven colours a drawing may use.
constexpr QRgb kGround = qRgb(255, 255, 255);
constexpr QRgb kBeam = qRgb(128, 0, 0);
constexpr QRgb kPostOutline = qRgb(0, 0, 128);
constexpr QRgb kPostFill = qRgb(54, 54, 220);
constexpr QRgb kPan = qRgb(255, 0, 255);
constexpr QRgb kString = qRgb(0, 128, 128);
constexpr QRgb kPivot = qRgb(255, 255, 0);

// Comparing names makes a failing probe print readable colours; every colour outside the seven
// maps to the same name, so two different foreign colours would compare equal.
const char* nameOf(QRgb c) {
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

using pixelprobes::at;
using pixelprobes::count;

// Both corners are inclusive, so columnsAndRows(17, 25, ...) is 9 columns wide.
QRect columnsAndRows(int left, int right, int top, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A slot's place in twips, converted to its pixel rectangle in the drawing.
QRect slotPixels(Grid grid, int index) {
    return rt::toPixels(pictures::slotPlace(grid, index));
}

// The drawing's lowest pixel of the given colour.
QPoint lowest(const QImage& image, QRgb colour) {
    // Rows are scanned from the bottom up and each row from the left, so the result is the
    // leftmost of the lowest row's pixels.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            if (at(image, x, y) == colour) {
                return {x, y};
            }
        }
    }
    // An absent colour yields (-1, -1), which no slot rectangle contains.
    return {-1, -1};
}

// kDrawings, kDrawingNames and kProbes are indexed together, so all three must keep the same
// order.
const std::array<Picture, 4> kDrawings{Picture::Level, Picture::SlightlyTilted, Picture::RightUp,
                                       Picture::LeftUp};
const char* const kDrawingNames[] = {"level", "slightly tilted", "right-up", "left-up"};

// One pixel, in drawing coordinates, that must have the given colour; what names the row in the
// test output.
struct Probe {
    const char* what;
    int x;
    int y;
    QRgb colour;
};

// In the level drawing the beam fills columns 12 to 488 and rows 115 to 131; the probes on each
// side check both its ends and its edges.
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

// The tilted beam's left end spans rows 109 to 125 and its right end rows 129 to 145, so it falls
// to the right.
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

// Sample points along the steep beam, with a raised pan's wall pressed against its upper end at
// column 285.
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

// The mirror of the right-up case: the beam falls to the right and its upper end is at column 218,
// with the raised pan's wall at column 217.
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

// Same order as kDrawings; each span covers its whole probe array.
const std::span<const Probe> kProbes[] = {kLevelProbes, kSlightlyTiltedProbes, kRightUpProbes,
                                          kLeftUpProbes};

// Twips in the coordinates of the slots; pixel (x, y) covers 15x..15x + 15.
struct Edges {
    // left and top are the first twip of the area and right and bottom its end, so the last pixel
    // is found by lastPixel.
    int left;
    int right;
    int top;
    int bottom;
};

// One pan in one drawing: its outline, the inner sides of its walls, its floor's top, and the grid
// that stands in it. middleRowRight is where the grid's middle row ends, and floorRowsHidden is
// how many floor rows each bottom-row slot covers completely.
struct PanRow {
    const char* name;
    Picture drawing;
    Edges outline;
    int openingLeft;
    int openingRight;
    int floorTop;
    Grid grid;
    Edges gridArea;
    int middleRowRight;
    int floorRowsHidden;
};

// For the first row, columns 255 / 15 = 17 to 2625 / 15 - 1 = 174 and rows 175 to 256, with the
// floor from 3720 / 15 = 248 to 256 (9 rows). The walls are columns 17 to 25 and 166 to 174, 9
// columns each.
constexpr PanRow kPans[] = {
    {"level, left",
     Picture::Level,
     {255, 2625, 2625, 3855},
     390,
     2490,
     3720,
     Grid::Picture4,
     {480, 2295, 2640, 3735},
     2295,
     1},
    {"level, right",
     Picture::Level,
     {4920, 7290, 2580, 3810},
     5055,
     7155,
     3675,
     Grid::Picture5,
     {5160, 6975, 2640, 3735},
     7095,
     4},
    {"slightly tilted, left",
     Picture::SlightlyTilted,
     {150, 2520, 2490, 3720},
     285,
     2385,
     3585,
     Grid::Picture4,
     {480, 2295, 2640, 3735},
     2295,
     9},
    {"slightly tilted, right",
     Picture::SlightlyTilted,
     {4950, 7320, 2595, 3840},
     5085,
     7185,
     3705,
     Grid::Picture5,
     {5160, 6975, 2640, 3735},
     7095,
     2},
    {"right-up, left lowered",
     Picture::RightUp,
     {615, 2985, 4380, 5610},
     750,
     2850,
     5475,
     Grid::Picture8,
     {960, 2775, 4440, 5535},
     2775,
     4},
    {"right-up, right raised",
     Picture::RightUp,
     {4275, 6645, 15, 1260},
     4410,
     6510,
     1125,
     Grid::Picture9,
     {4560, 6375, 120, 1215},
     6375,
     6},
    {"left-up, left raised",
     Picture::LeftUp,
     {900, 3270, 30, 1275},
     1035,
     3135,
     1140,
     Grid::Picture6,
     {1200, 3015, 120, 1215},
     3015,
     5},
    {"left-up, right lowered",
     Picture::LeftUp,
     {4575, 6945, 4380, 5610},
     4710,
     6810,
     5475,
     Grid::Picture7,
     {4800, 6615, 4440, 5535},
     6615,
     4},
};

// The floor thickness every pan must have, checked against each row's outline in pans.
constexpr int kFloorRows = 9;
// Below this many rows under its top, a wall is whole whatever its slanted top.
constexpr int kWallTopDepth = 10;

// The pixel that holds the twip at the edge, for left and top edges; 390 gives 26.
int firstPixel(int edge) {
    return edge / rt::kTwipsPerPixel;
}
// The last pixel before an end edge; 2625 gives 174, since 2625 itself falls in pixel 175.
int lastPixel(int edge) {
    return edge / rt::kTwipsPerPixel - 1;
}

// The beam is checked to stay out of the slots only in these two drawings.
bool hangsLevel(Picture drawing) {
    return drawing == Picture::Level || drawing == Picture::SlightlyTilted;
}

// Which two grids stand in the pans of a drawing; unusedGridsOnGround checks every other grid.
std::array<Grid, 2> gridsShownWith(Picture drawing) {
    switch (drawing) {
        case Picture::RightUp:
            return {Grid::Picture8, Grid::Picture9};
        case Picture::LeftUp:
            return {Grid::Picture6, Grid::Picture7};
        default:
            return {Grid::Picture4, Grid::Picture5};
    }
}

}  // namespace

// Each test reads drawings through pictures::image and judges pixels with at and count.
class DrawingsTest : public QObject {
    Q_OBJECT

  private slots:
    void sizeAndColours_data() {
        QTest::addColumn<int>("drawing");
        for (std::size_t i = 0; i < kDrawings.size(); ++i) {
            QTest::newRow(kDrawingNames[i]) << static_cast<int>(kDrawings[i]);
        }
    }
    // Equality with the set of seven means each colour is used somewhere and no other colour
    // occurs.
    void sizeAndColours() {
        QFETCH(int, drawing);
        const QImage& image = pictures::image(static_cast<Picture>(drawing));
        QCOMPARE(image.size(), QSize(500, 375));
        std::set<QRgb> used;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                used.insert(at(image, x, y));
            }
        }
        const std::set<QRgb> seven{kGround, kBeam, kPostOutline, kPostFill, kPan, kString, kPivot};
        QCOMPARE(used, seven);
    }

    void probes_data() {
        QTest::addColumn<int>("drawing");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<uint>("expected");
        for (std::size_t i = 0; i < kDrawings.size(); ++i) {
            for (const Probe& p : kProbes[i]) {
                // Each row is named after its drawing, its probe and its pixel, so a failure
                // points at one pixel.
                QTest::addRow("%s: %s (%d, %d)", kDrawingNames[i], p.what, p.x, p.y)
                    << static_cast<int>(kDrawings[i]) << p.x << p.y << uint(p.colour);
            }
        }
    }
    void probes() {
        QFETCH(int, drawing);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(uint, expected);
        // at ignores alpha, so a probe matches whatever alpha the drawing stores.
        const QRgb seen = at(pictures::image(static_cast<Picture>(drawing)), x, y);
        QCOMPARE(nameOf(seen), nameOf(expected));
    }

    // The rows are shared with gridsInPans through panRows.
    void pans_data() { panRows(); }
    // Each pan is an open box: a floor 9 rows thick and two walls 9 columns wide.
    void pans() {
        // The row holds an index into kPans rather than the struct itself.
        QFETCH(int, row);
        const PanRow& p = kPans[row];
        const QImage& image = pictures::image(p.drawing);
        const int left = firstPixel(p.outline.left);
        const int right = lastPixel(p.outline.right);
        const int top = firstPixel(p.outline.top);
        const int bottom = lastPixel(p.outline.bottom);
        const int floorTop = firstPixel(p.floorTop);
        const int openLeft = firstPixel(p.openingLeft);
        const int openRight = lastPixel(p.openingRight);
        // The outline's bottom and the floor's top must be exactly 9 rows apart.
        QCOMPARE(bottom - floorTop + 1, kFloorRows);

        // The floor spans the whole outline width and must be pan colour throughout.
        const QRect floor = columnsAndRows(left, right, floorTop, bottom);
        QCOMPARE(count(image, floor, kPan), floor.width() * floor.height());
        // The walls are required to be solid only from kWallTopDepth rows below the outline's top,
        // since their slanted tops need not fill the upper rows.
        const QRect leftWall =
            columnsAndRows(left, openLeft - 1, top + kWallTopDepth, floorTop - 1);
        const QRect rightWall =
            columnsAndRows(openRight + 1, right, top + kWallTopDepth, floorTop - 1);
        QCOMPARE(count(image, leftWall, kPan), leftWall.width() * leftWall.height());
        QCOMPARE(count(image, rightWall, kPan), rightWall.width() * rightWall.height());
        // Yet each wall must still reach the outline's top row with at least one pixel.
        QVERIFY2(count(image, columnsAndRows(left, openLeft - 1, top, top), kPan) > 0,
                 "the left wall reaches the top row");
        QVERIFY2(count(image, columnsAndRows(openRight + 1, right, top, top), kPan) > 0,
                 "the right wall reaches the top row");

        // The opening between the walls is empty of pan colour down to the floor.
        QCOMPARE(count(image, columnsAndRows(openLeft, openRight, top, floorTop - 1), kPan), 0);
        // The columns just outside the outline and the rows above and below it hold no pan colour,
        // so the outline is tight.
        QCOMPARE(count(image, columnsAndRows(left - 1, left - 1, top, bottom), kPan), 0);
        QCOMPARE(count(image, columnsAndRows(right + 1, right + 1, top, bottom), kPan), 0);
        QCOMPARE(count(image, columnsAndRows(left, right, 0, top - 1), kPan), 0);
        QCOMPARE(count(image, columnsAndRows(left, right, bottom + 1, image.height() - 1), kPan),
                 0);
    }

    void gridsInPans_data() { panRows(); }
    // The fruit stands in the pan: the grid lies in the opening and its bottom row of slots
    // hides the top rows of the floor.
    void gridsInPans() {
        QFETCH(int, row);
        const PanRow& p = kPans[row];
        const QImage& image = pictures::image(p.drawing);
        // Slots are numbered from the bottom row, left to right: slot 0 is the bottom-left corner
        // and the last slot is in the top row.
        for (int i = 0; i < pictures::kSlotsPerGrid; ++i) {
            const rt::Twips slot = pictures::slotPlace(p.grid, i);
            const int slotRight = slot.left + slot.width;
            // Only the middle row's last slot is checked against middleRowRight, which can differ
            // from the grid's right edge.
            const bool middleRow = i / pictures::kSlotsPerRow == 1;
            const bool lastColumn = i % pictures::kSlotsPerRow == pictures::kSlotsPerRow - 1;
            if (i == 0) {
                QCOMPARE(slot.left, p.gridArea.left);
                QCOMPARE(slot.top + slot.height, p.gridArea.bottom);
            }
            if (i == pictures::kSlotsPerGrid - 1) {
                QCOMPARE(slot.top, p.gridArea.top);
            }
            if (lastColumn) {
                QCOMPARE(slotRight, middleRow ? p.middleRowRight : p.gridArea.right);
            }
            // Every slot lies between the inner sides of the walls and no higher than the pan's
            // top.
            QVERIFY(slot.left >= p.openingLeft && slotRight <= p.openingRight);
            QVERIFY(slot.top >= p.outline.top);

            const QRect pixels = slotPixels(p.grid, i);
            // No slot may cover any part of the post.
            QCOMPARE(count(image, pixels, kPostOutline) + count(image, pixels, kPostFill), 0);
            // The beam stays clear of the slots only in the level and slightly tilted drawings; in
            // the others the beam end is covered on purpose.
            if (hangsLevel(p.drawing)) {
                QCOMPARE(count(image, pixels, kBeam), 0);
            }
            // From the slot's top down to the row above the floor, so only the opening inside the
            // pan is checked.
            const QRect aboveFloor(pixels.left(), pixels.top(), pixels.width(),
                                   firstPixel(p.floorTop) - pixels.top());
            QCOMPARE(count(image, aboveFloor, kPan), 0);
        }
        // Only the bottom row of slots reaches the floor; hidden counts the slot's rows that are
        // pan colour across the full slot width.
        for (int i = 0; i < pictures::kSlotsPerRow; ++i) {
            const QRect slot = slotPixels(p.grid, i);
            int hidden = 0;
            for (int y = slot.top(); y <= slot.bottom(); ++y) {
                hidden +=
                    count(image, QRect(slot.left(), y, slot.width(), 1), kPan) == slot.width();
            }
            QCOMPARE(hidden, p.floorRowsHidden);
            // If the slot covers fewer than all 9 floor rows, the row just below it must still be
            // floor, so its bottom lies inside the floor.
            if (hidden < kFloorRows) {
                const QRect below(slot.left(), slot.bottom() + 1, slot.width(), 1);
                QCOMPARE(count(image, below, kPan), slot.width());
            }
        }
    }

    void unusedGridsOnGround_data() {
        QTest::addColumn<int>("drawing");
        QTest::addColumn<int>("grid");
        for (std::size_t d = 0; d < kDrawings.size(); ++d) {
            const auto shown = gridsShownWith(kDrawings[d]);
            // Grid values count from 0, so grid g is named Picture(g + 4) in the row name.
            for (int g = 0; g < pictures::kGridCount; ++g) {
                if (static_cast<Grid>(g) != shown[0] && static_cast<Grid>(g) != shown[1]) {
                    QTest::addRow("%s, Picture%d", kDrawingNames[d], g + 4)
                        << static_cast<int>(kDrawings[d]) << g;
                }
            }
        }
    }
    // An unused grid's slots must be pure ground, so nothing is drawn where they stand.
    void unusedGridsOnGround() {
        QFETCH(int, drawing);
        QFETCH(int, grid);
        const QImage& image = pictures::image(static_cast<Picture>(drawing));
        for (int i = 0; i < pictures::kSlotsPerGrid; ++i) {
            const QRect slot = slotPixels(static_cast<Grid>(grid), i);
            QCOMPARE(count(image, slot, kGround), slot.width() * slot.height());
        }
    }

    void lowerBeamEndUnderTopSlot_data() {
        QTest::addColumn<int>("drawing");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("beamSlot");
        QTest::addColumn<int>("otherStringSlot");
        QTest::newRow("right-up, Picture8(8)")
            << int(Picture::RightUp) << int(Grid::Picture8) << 8 << 7;
        QTest::newRow("left-up, Picture7(6)")
            << int(Picture::LeftUp) << int(Grid::Picture7) << 6 << 7;
    }
    // The lowered pan's top corner slot hides the lower end of the beam and part of the slack
    // string; its neighbour a little of the string; no other slot of the grid covers either.
    void lowerBeamEndUnderTopSlot() {
        QFETCH(int, drawing);
        QFETCH(int, grid);
        QFETCH(int, beamSlot);
        QFETCH(int, otherStringSlot);
        const QImage& image = pictures::image(static_cast<Picture>(drawing));
        const auto g = static_cast<Grid>(grid);
        // The lowest beam pixel, found from the bottom up, must be inside the corner slot.
        QVERIFY(slotPixels(g, beamSlot).contains(lowest(image, kBeam)));
        for (int i = 0; i < pictures::kSlotsPerGrid; ++i) {
            const QRect slot = slotPixels(g, i);
            const int beam = count(image, slot, kBeam);
            const int string = count(image, slot, kString);
            // Beam colour appears in the corner slot only, and string colour only in it and its
            // neighbour.
            QVERIFY2((beam > 0) == (i == beamSlot), qPrintable(QString("slot %1").arg(i)));
            QVERIFY2((string > 0) == (i == beamSlot || i == otherStringSlot),
                     qPrintable(QString("slot %1").arg(i)));
        }
    }

    void blankHolderSquare_data() {
        QTest::addColumn<int>("drawing");
        QTest::addColumn<int>("fewestString");
        for (std::size_t d = 0; d < kDrawings.size(); ++d) {
            QTest::newRow(kDrawingNames[d]) << static_cast<int>(kDrawings[d])
                                            << (kDrawings[d] == Picture::SlightlyTilted ? 1 : 0);
        }
    }
    // The white square at the box's left edge (x 0..24, rows 136..160) covers only ground, but
    // for the end of a string in the slightly tilted drawing.
    void blankHolderSquare() {
        QFETCH(int, drawing);
        QFETCH(int, fewestString);
        // The upper bound on string pixels in the square when some are required.
        constexpr int kAFewPixels = 20;
        const QImage& image = pictures::image(static_cast<Picture>(drawing));
        const QRect square = columnsAndRows(0, 24, 136, 160);
        const int string = count(image, square, kString);
        // Every pixel of the 25 by 25 square is ground or string.
        QCOMPARE(count(image, square, kGround) + string, square.width() * square.height());
        QVERIFY(string >= fewestString);
        QVERIFY(string <= (fewestString > 0 ? kAFewPixels : 0));
    }

    void raisedPanStubs_data() {
        QTest::addColumn<int>("drawing");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("right-up, right pan") << int(Picture::RightUp) << 285 << 442;
        QTest::newRow("left-up, left pan") << int(Picture::LeftUp) << 60 << 217;
    }
    // Short stubs rise inwards from the wall tops and leave the picture at its top edge.
    void raisedPanStubs() {
        QFETCH(int, drawing);
        QFETCH(int, left);
        QFETCH(int, right);
        // How far the stubs may reach in from the wall tops and down from the top edge.
        constexpr int kStubReach = 14;
        const QImage& image = pictures::image(static_cast<Picture>(drawing));
        // The area above the pan, widened by the stub reach on each side and 41 rows deep, holds
        // no string except the two stubs.
        const QRect above = columnsAndRows(left - kStubReach, right + kStubReach, 0, 40);
        const QRect nearLeft = columnsAndRows(left, left + kStubReach + 4, 0, kStubReach);
        const QRect nearRight = columnsAndRows(right - kStubReach - 4, right, 0, kStubReach);
        const int stubs = count(image, nearLeft, kString) + count(image, nearRight, kString);
        QVERIFY(stubs > 0);
        // Equality means every string pixel in that wider area lies in one of the two corner
        // boxes.
        QCOMPARE(count(image, above, kString), stubs);
        // Each stub must touch row 0, so it leaves the picture at its top edge.
        QVERIFY(count(image, columnsAndRows(left, left + kStubReach, 0, 0), kString) > 0);
        QVERIFY(count(image, columnsAndRows(right - kStubReach, right, 0, 0), kString) > 0);
    }

    void slackString_data() {
        QTest::addColumn<int>("drawing");
        QTest::addColumn<int>("outerWall");
        QTest::addColumn<int>("inwards");
        QTest::addColumn<int>("innerWall");
        QTest::newRow("right-up, left pan") << int(Picture::RightUp) << 41 << 1 << 190;
        QTest::newRow("left-up, right pan") << int(Picture::LeftUp) << 454 << -1 << 305;
    }
    // One string runs from the outer wall top a few rows above the wall tops, sags to the lower
    // end of the beam below them and rises again to the inner wall top.
    void slackString() {
        QFETCH(int, drawing);
        QFETCH(int, outerWall);
        QFETCH(int, inwards);
        QFETCH(int, innerWall);
        // The wall tops' row shared by both lowered pans; the wall top boxes span the 5 rows
        // ending at it.
        constexpr int kWallTop = 292;
        constexpr int kAFewRows = 12;
        const QImage& image = pictures::image(static_cast<Picture>(drawing));
        // Each wall is 9 columns wide, starting at the given column.
        const QRect wallTops[] = {columnsAndRows(outerWall, outerWall + 8, kWallTop - 4, kWallTop),
                                  columnsAndRows(innerWall, innerWall + 8, kWallTop - 4, kWallTop)};
        for (const QRect& top : wallTops) {
            QVERIFY(count(image, top, kString) > 0);
        }
        // The first column past the outer wall on its inner side: the wall covers outerWall to
        // outerWall + 8. For the right-up row this is 41 + 9 = 50, and the checked columns are 60,
        // 70 and so on up to 110.
        const int outerInside = inwards > 0 ? outerWall + 9 : outerWall - 1;
        for (int step = 10; step <= 60; step += 10) {
            const int x = outerInside + inwards * step;
            // In each checked column the string lies in the 12 rows just above the wall top row
            // and nowhere from that row down.
            QVERIFY2(
                count(image, columnsAndRows(x, x, kWallTop - kAFewRows, kWallTop - 1), kString) > 0,
                qPrintable(QString("column %1").arg(x)));
            QCOMPARE(count(image, columnsAndRows(x, x, kWallTop, image.height() - 1), kString), 0);
        }
        // The string sags to the lower end of the beam, which lies below the wall top row, and
        // must pass within 3 pixels of it.
        const QPoint beamEnd = lowest(image, kBeam);
        QVERIFY(beamEnd.y() > kWallTop);
        QVERIFY(count(image, QRect(beamEnd - QPoint(3, 3), QSize(7, 7)), kString) > 0);
    }

    void stringsFivePixelsThick_data() {
        QTest::addColumn<int>("drawing");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("toRow");
        QTest::newRow("level, left pan's left string") << int(Picture::Level) << 60 << 140 << 165;
        QTest::newRow("level, right pan's right string")
            << int(Picture::Level) << 444 << 135 << 165;
        QTest::newRow("slightly tilted, left pan's right string")
            << int(Picture::SlightlyTilted) << 127 << 135 << 160;
        QTest::newRow("right-up, slack string") << int(Picture::RightUp) << 80 << 270 << 291;
        QTest::newRow("left-up, slack string") << int(Picture::LeftUp) << 420 << 270 << 291;
    }
    // Where a string crosses a column it leaves one run 5 pixels thick across, so 5 to 7 rows
    // tall for the slopes of these strings.
    void stringsFivePixelsThick() {
        QFETCH(int, drawing);
        QFETCH(int, x);
        QFETCH(int, fromRow);
        QFETCH(int, toRow);
        constexpr int kThinnest = 5;
        constexpr int kThickest = 7;
        const QImage& image = pictures::image(static_cast<Picture>(drawing));
        // Lengths of unbroken runs of string colour down the column.
        std::vector<int> runs;
        for (int y = fromRow; y <= toRow; ++y) {
            if (at(image, x, y) == kString) {
                // A new run starts at the first row or after a pixel that is not string.
                if (y == fromRow || at(image, x, y - 1) != kString) {
                    runs.push_back(0);
                }
                ++runs.back();
            }
        }
        // Exactly one run, so the string crosses the column once with no gaps; its height must be
        // between 5 and 7 rows.
        QCOMPARE(runs.size(), std::size_t(1));
        QVERIFY2(runs[0] >= kThinnest && runs[0] <= kThickest,
                 qPrintable(QString::number(runs[0])));
    }

  private:
    // Rows hold an index into kPans and are named after the pan.
    void panRows() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(kPans); ++i) {
            QTest::newRow(kPans[i].name) << static_cast<int>(i);
        }
    }
};

// No application object is created; the tests only read images and make no widgets.
QTEST_APPLESS_MAIN(DrawingsTest)
#include "tst_drawings.moc"
