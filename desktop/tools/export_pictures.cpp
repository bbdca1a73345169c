// Writes the balance pictures as PNG files into the folder named on the command line, with
// views of each drawing as the balance box shows it: its two fruit grids filled, and the
// outlines of their slots, so a person can check that the fruit stands in the pans.

#include <QDir>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>

#include "core/balance/pictures/balance_pictures.h"
#include "core/balance/pictures/slot_grids.h"
#include "core/shared/colour.h"
#include "core/shared/picture.h"
#include "core/shared/twips.h"
#include "desktop/runtime/convert.h"
#include "desktop/runtime/pictures.h"

namespace {

using namespace balance::pictures;  // the balance's pictures by name
using core::Picture;

constexpr QRgb kWhite = rt::toQRgb(core::fromColourValue(0x00FFFFFF));
constexpr QRgb kSlotOutline = rt::toQRgb(core::fromColourValue(0x00000000));

// The balance box's inner area, inside its sunken border.
constexpr int kBoxInnerWidth = 501;
constexpr int kBoxInnerHeight = 381;
// The blank holder at the box's left edge, the only holder that shows.
constexpr core::Twips kBlankHolder{-240, 2040, 615, 375};

// Each fruit icon is enlarged six times on the sheet by repeating pixels, with a four-pixel gap
// around and between icons.
constexpr int kIconZoom = 6;
constexpr int kIconGap = 4;

struct Name {
    Picture picture;
    const char* file;
};

// Each name is used both as a PNG file name and as the prefix of that drawing's view files.
constexpr std::array<Name, balance::pictures::kCount> kNames{{
    {kLevel, "level"},
    {kSlightlyTilted, "slightly-tilted"},
    {kRightUp, "right-up"},
    {kLeftUp, "left-up"},
    {kWatermelon, "watermelon"},
    {kGreyWatermelon, "grey-watermelon"},
    {kMelon, "melon"},
    {kGreyMelon, "grey-melon"},
}};

// The picture must be listed in kNames, as the found entry is read without a check; every drawing
// kViews names (level, slightly-tilted, right-up, left-up) is listed.
const char* fileName(Picture picture) {
    const auto* found = std::find_if(kNames.begin(), kNames.end(),
                                     [picture](const Name& n) { return n.picture == picture; });
    return found->file;
}

// What one grid holds in a view: the first `count` slots, then `takenCount` taken-away ones.
struct Filling {
    Grid grid;
    Picture fruit;
    int count;
    Picture taken;
    int takenCount;
};

struct View {
    Picture drawing;
    Filling left;
    Filling right;
};

// A state of each mode, so every slot position and every icon is seen somewhere.
constexpr std::array<View, 4> kViews{{
    {kLevel,
     {Grid::Picture4, kWatermelon, 9, kGreyWatermelon, 0},
     {Grid::Picture5, kWatermelon, 9, kGreyWatermelon, 0}},
    {kSlightlyTilted,
     {Grid::Picture4, kWatermelon, 8, kGreyWatermelon, 0},
     {Grid::Picture5, kMelon, 8, kGreyMelon, 0}},
    {kRightUp,
     {Grid::Picture8, kWatermelon, 9, kGreyWatermelon, 0},
     {Grid::Picture9, kWatermelon, 4, kGreyWatermelon, 5}},
    {kLeftUp,
     {Grid::Picture6, kWatermelon, 3, kGreyWatermelon, 5},
     {Grid::Picture7, kMelon, 6, kGreyMelon, 2}},
}};

// The area is clipped to the image first, so a rectangle reaching past the box edge (such as the
// blank holder's negative left) writes only the pixels inside.
void fill(QImage& target, const QRect& area, QRgb colour) {
    const QRect r = area.intersected(target.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            target.setPixel(x, y, colour);
        }
    }
}

// Unscaled from the area's top-left corner and cut off at its edges, as a box shows a picture.
void show(QImage& target, const QRect& area, const QImage& picture) {
    // The picture stays anchored at the area's own corner, not the clipped one, so a part cut off
    // at the box edge is dropped rather than shifted. Target pixels beyond the picture's size are
    // left as they were.
    const QRect r = area.intersected(target.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QPoint from(x - area.left(), y - area.top());
            if (picture.rect().contains(from)) {
                target.setPixel(x, y, picture.pixel(from));
            }
        }
    }
}

// The one-pixel border lies on the area's own edge pixels, inside its rectangle; QImage::setPixel
// ignores any coordinate outside the image.
void outline(QImage& target, const QRect& area) {
    for (int x = area.left(); x <= area.right(); ++x) {
        target.setPixel(x, area.top(), kSlotOutline);
        target.setPixel(x, area.bottom(), kSlotOutline);
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        target.setPixel(area.left(), y, kSlotOutline);
        target.setPixel(area.right(), y, kSlotOutline);
    }
}

QImage boxWithDrawing(Picture drawing) {
    // The box starts white, and the drawing is cut at 501 x 381 where it is larger.
    QImage box(kBoxInnerWidth, kBoxInnerHeight, QImage::Format_RGB32);
    box.fill(kWhite);
    show(box, box.rect(), rt::image(drawing));
    return box;
}

// Every slot is first cleared to white. Slot i then shows the fruit when i < count, the taken icon
// when count <= i < count + takenCount, and stays blank otherwise. For left-up's left grid (3, 5),
// slots 0 to 2 hold watermelons, 3 to 7 grey watermelons, and any later slot is white.
void placeFruit(QImage& box, const Filling& f) {
    for (int i = 0; i < balance::pictures::kSlotsPerGrid; ++i) {
        const QRect slot = rt::toPixels(balance::pictures::slotPlace(f.grid, i));
        fill(box, slot, kWhite);
        if (i < f.count) {
            show(box, slot, rt::image(f.fruit));
        } else if (i < f.count + f.takenCount) {
            show(box, slot, rt::image(f.taken));
        }
    }
}

QImage withFruit(const View& view) {
    QImage box = boxWithDrawing(view.drawing);
    // The holder's area is whited out only in the fruit views; the slot-outline views keep the
    // drawing as it is there.
    fill(box, rt::toPixels(kBlankHolder), kWhite);
    placeFruit(box, view.left);
    placeFruit(box, view.right);
    return box;
}

// Outlines are drawn over the bare drawing, with no fruit, so each slot's edge can be seen against
// the pans.
QImage withSlotOutlines(const View& view) {
    QImage box = boxWithDrawing(view.drawing);
    for (Grid grid : {view.left.grid, view.right.grid}) {
        for (int i = 0; i < balance::pictures::kSlotsPerGrid; ++i) {
            outline(box, rt::toPixels(balance::pictures::slotPlace(grid, i)));
        }
    }
    return box;
}

// Width adds one gap plus each zoomed icon's width and a gap, and height is the tallest zoomed
// icon plus a gap above and below. A 16 x 16 icon would take 96 + 4 = 100 pixels of width, and the
// sheet would be 96 + 8 = 104 tall.
QImage iconSheet() {
    int width = kIconGap;
    int height = 0;
    for (const Name& n : kNames) {
        if (balance::pictures::isFruit(n.picture)) {
            const QImage& icon = rt::image(n.picture);
            width += icon.width() * kIconZoom + kIconGap;
            height = std::max(height, icon.height() * kIconZoom + 2 * kIconGap);
        }
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kWhite);
    int x = kIconGap;
    for (const Name& n : kNames) {
        if (balance::pictures::isFruit(n.picture)) {
            const QImage& icon = rt::image(n.picture);
            const QImage big =
                icon.scaled(icon.size() * kIconZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // The icons sit in a row at the top gap; show copies the scaled pixels unchanged onto
            // the white sheet.
            show(sheet, QRect(QPoint(x, kIconGap), big.size()), big);
            x += big.width() + kIconGap;
        }
    }
    return sheet;
}

// On failure, the path is reported on stderr and false is returned instead of stopping, so main
// still writes the other files.
bool save(const QImage& image, const QDir& folder, const QString& file) {
    const QString path = folder.filePath(file + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 is for wrong usage, and 1 is for a folder that cannot be made or any failed
    // write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Making "." creates the named folder and its parents, and succeeds when it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const Name& n : kNames) {
        // save comes before && ok, so one failed write does not skip the later ones.
        ok = save(rt::image(n.picture), folder, QString::fromLatin1(n.file)) && ok;
    }
    for (const View& v : kViews) {
        const QString base = QString::fromLatin1(fileName(v.drawing));
        ok = save(withFruit(v), folder, base + QStringLiteral("-fruit")) && ok;
        ok = save(withSlotOutlines(v), folder, base + QStringLiteral("-slots")) && ok;
    }
    // The program exits 0 only if every picture, every view and the icon sheet were written.
    ok = save(iconSheet(), folder, QStringLiteral("fruit-icons")) && ok;
    return ok ? 0 : 1;
}
