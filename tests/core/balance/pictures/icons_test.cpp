/*
 * Checks the four fruit icons from balance::pictures: watermelon, melon and the grey form of each.
 * It tests their size against a slot, the bounds of their non-white pixels, the colours each must
 * contain, that the grey icons stay near neutral, the watermelon's seed count and the melon's
 * dark-green shading. All buffers are read through pixelprobes. nonWhiteBounds finds how far the
 * drawing extends, touchesWhite asks whether a pixel borders white or the picture's edge, and
 * groups flood-fills one colour into connected pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/balance/pictures/balance_pictures.h"
#include "core/balance/pictures/slot_grids.h"
#include "tests/core/balance/pictures/pixel_probes.h"

namespace {

using balance::pictures::Grid;
using namespace balance::pictures;  // the balance's pictures by name
using core::Picture;
using pixelprobes::Area;
using pixelprobes::at;
using pixelprobes::count;
using pixelprobes::rgb;

constexpr core::Rgb kWhite = rgb(255, 255, 255);
constexpr core::Rgb kFleshRed = rgb(255, 0, 0);
constexpr core::Rgb kBandYellow = rgb(255, 255, 63);
constexpr core::Rgb kDarkGreen = rgb(0, 128, 0);
constexpr core::Rgb kSeedBlack = rgb(0, 0, 0);
constexpr core::Rgb kBodyGreen = rgb(0, 238, 0);
constexpr core::Rgb kNetYellow = rgb(255, 255, 128);
constexpr core::Rgb kDarkGrey = rgb(128, 128, 128);
constexpr core::Rgb kLightGrey = rgb(192, 192, 192);

const core::PixelBuffer& image(Picture picture) {
    return balance::pictures::pixels(picture);
}

// Grows the bounds by uniting a one-pixel Area for each non-white pixel in area. If area holds
// only white, the result stays the default Area, which the Outline cases treat as null.
Area nonWhiteBounds(const core::PixelBuffer& picture, const Area& area) {
    Area bounds;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (at(picture, x, y) != kWhite) {
                bounds = bounds.united(Area::sized(x, y, 1, 1));
            }
        }
    }
    return bounds;
}

// Looks at the 3 by 3 block around (x, y), itself included. A neighbour outside the picture counts
// as white, so an edge pixel always touches white.
bool touchesWhite(const core::PixelBuffer& picture, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (!picture.contains(x + dx, y + dy) || at(picture, x + dx, y + dy) == kWhite) {
                return true;
            }
        }
    }
    return false;
}

// Sizes of the 4-connected groups of pixels of one colour.
std::vector<int> groups(const core::PixelBuffer& picture, core::Rgb colour) {
    struct Pixel {
        int x;
        int y;
    };
    const int width = picture.width();
    std::vector<int> sizes;
    // One flag per pixel, indexed y * width + x.
    std::vector<bool> seen(static_cast<std::size_t>(width * picture.height()));
    const auto mark = [&](int x, int y) { seen[static_cast<std::size_t>(y * width + x)] = true; };
    const auto wasSeen = [&](int x, int y) {
        return seen[static_cast<std::size_t>(y * width + x)];
    };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (wasSeen(x, y) || at(picture, x, y) != colour) {
                continue;
            }
            int size = 0;
            std::vector<Pixel> todo{{x, y}};
            mark(x, y);
            while (!todo.empty()) {
                const Pixel p = todo.back();
                todo.pop_back();
                ++size;
                for (const Pixel step : {Pixel{1, 0}, Pixel{-1, 0}, Pixel{0, 1}, Pixel{0, -1}}) {
                    const Pixel n{p.x + step.x, p.y + step.y};
                    if (picture.contains(n.x, n.y) && !wasSeen(n.x, n.y) &&
                        at(picture, n.x, n.y) == colour) {
                        mark(n.x, n.y);
                        todo.push_back(n);
                    }
                }
            }
            // Pixels meeting only at a corner end up in separate groups. Sizes follow the
            // row-major order of each group's first pixel.
            sizes.push_back(size);
        }
    }
    return sizes;
}

struct NamedIcon {
    Picture icon;
    const char* name;
};

// A slot shows its icon from its top-left corner; what the icon leaves is white.
TEST(BalanceIcons, SizeInASlot) {
    struct Case {
        NamedIcon icon;
        int width;
        int height;
        int whiteColumns;
        int whiteRows;
    };
    const Case cases[] = {
        {{kWatermelon, "watermelon"}, 40, 21, 1, 4},
        {{kGreyWatermelon, "grey watermelon"}, 40, 21, 1, 4},
        {{kMelon, "melon"}, 37, 21, 4, 4},
        {{kGreyMelon, "grey melon"}, 37, 21, 4, 4},
    };
    // By the case numbers this slot is 41 by 25 pixels: 40 + 1 and 37 + 4 columns, 21 + 4 rows.
    const Area slot = pixelprobes::toPixels(balance::pictures::slotPlace(Grid::Picture4, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon.name);
        const core::PixelBuffer& picture = image(c.icon.icon);
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        EXPECT_EQ(slot.width() - picture.width(), c.whiteColumns);
        EXPECT_EQ(slot.height() - picture.height(), c.whiteRows);
    }
}

// The slice spans x 1..38 and rows 2..18. The melon's body spans x 0..32 and rows 3..20; above
// row 6 only its stem and leaf reach out, within x 22..36 and rows 0..5.
TEST(BalanceIcons, Outline) {
    struct Case {
        NamedIcon icon;
        Area bounds;
        Area bodyBounds;
        Area crown;  // null: nothing above the body
    };
    constexpr Area kSlice = Area::corners(1, 2, 38, 18);
    constexpr Area kWholeMelon = Area::corners(0, 0, 36, 20);
    // The body starts at row 6, so the body check leaves out the stem and leaf above it.
    constexpr Area kBody = Area::corners(0, 6, 32, 20);
    constexpr Area kCrown = Area::corners(22, 0, 36, 5);
    const Case cases[] = {
        {{kWatermelon, "watermelon"}, kSlice, kSlice, {}},
        {{kGreyWatermelon, "grey watermelon"}, kSlice, kSlice, {}},
        {{kMelon, "melon"}, kWholeMelon, kBody, kCrown},
        {{kGreyMelon, "grey melon"}, kWholeMelon, kBody, kCrown},
    };
    // Only the top three rows are checked against kCrown. There, non-white pixels must exist and
    // lie within columns 22..36.
    constexpr int kAboveTheBody = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon.name);
        const core::PixelBuffer& picture = image(c.icon.icon);
        EXPECT_EQ(nonWhiteBounds(picture, pixelprobes::whole(picture)), c.bounds);
        // From the body's top row to the last row, the non-white bounds must equal bodyBounds
        // exactly.
        const Area fromBodyTop =
            Area::corners(0, c.bodyBounds.top, picture.width() - 1, picture.height() - 1);
        EXPECT_EQ(nonWhiteBounds(picture, fromBodyTop), c.bodyBounds);
        if (!c.crown.isNull()) {
            const Area above =
                nonWhiteBounds(picture, Area::sized(0, 0, picture.width(), kAboveTheBody));
            EXPECT_TRUE(!above.isNull() && c.crown.contains(above)) << above;
        }
    }
}

TEST(BalanceIcons, MainColours) {
    struct Case {
        NamedIcon icon;
        std::vector<core::Rgb> present;
    };
    const Case cases[] = {
        {{kWatermelon, "watermelon"}, {kFleshRed, kBandYellow, kDarkGreen, kSeedBlack}},
        {{kGreyWatermelon, "grey watermelon"}, {kDarkGrey, kLightGrey}},
        {{kMelon, "melon"}, {kBodyGreen, kNetYellow, kDarkGreen}},
        {{kGreyMelon, "grey melon"}, {kLightGrey, kDarkGrey}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon.name);
        const core::PixelBuffer& picture = image(c.icon.icon);
        for (core::Rgb colour : c.present) {
            // Prints the missing colour in hex.
            EXPECT_GT(count(picture, pixelprobes::whole(picture), colour), 0) << std::hex << colour;
        }
    }
}

// No red, green flesh, netting or seeds; at most a faint green cast at the rims.
TEST(BalanceIcons, GreyIconsHaveNoColour) {
    constexpr int kFaint = 16;
    constexpr int kDarkestGrey = 128;
    for (const NamedIcon& c :
         {NamedIcon{kGreyWatermelon, "grey watermelon"}, NamedIcon{kGreyMelon, "grey melon"}}) {
        SCOPED_TRACE(c.name);
        const core::PixelBuffer& picture = image(c.icon);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const core::Rgb pixel = at(picture, x, y);
                const int r = core::red(pixel);
                const int g = core::green(pixel);
                const int b = core::blue(pixel);
                // Red, green and blue may differ by at most kFaint, and red must be 128 or more,
                // so no pixel is darker than kDarkGrey in red.
                EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), kFaint)
                    << "(" << x << ", " << y << ")";
                EXPECT_GE(r, kDarkestGrey) << "(" << x << ", " << y << ")";
            }
        }
    }
}

// About ten black seeds of one to three pixels.
TEST(BalanceIcons, WatermelonSeeds) {
    // Each 4-connected group of black pixels counts as one seed.
    const std::vector<int> seeds = groups(image(kWatermelon), kSeedBlack);
    EXPECT_GE(seeds.size(), 8u);
    EXPECT_LE(seeds.size(), 12u);
    for (int size : seeds) {
        EXPECT_GE(size, 1);
        EXPECT_LE(size, 3);
    }
}

TEST(BalanceIcons, MelonShading) {
    const core::PixelBuffer& melon = image(kMelon);
    // Each box must hold some dark green: the body's left side, its upper left, and the stem and
    // leaf (the same box as kCrown in Outline).
    EXPECT_GT(count(melon, Area::corners(0, 6, 6, 17), kDarkGreen), 0) << "left side";
    EXPECT_GT(count(melon, Area::corners(4, 3, 14, 8), kDarkGreen), 0) << "top left";
    EXPECT_GT(count(melon, Area::corners(22, 0, 36, 5), kDarkGreen), 0) << "stem and leaf";
}

TEST(BalanceIcons, InBetweenShadesOnlyAtTheRim) {
    struct Case {
        NamedIcon icon;
        std::vector<core::Rgb> colours;
    };
    // The coloured melon has no case here.
    const Case cases[] = {
        {{kWatermelon, "watermelon"}, {kWhite, kFleshRed, kBandYellow, kDarkGreen, kSeedBlack}},
        {{kGreyWatermelon, "grey watermelon"}, {kWhite, kDarkGrey, kLightGrey}},
        {{kGreyMelon, "grey melon"}, {kWhite, kDarkGrey, kLightGrey}},
    };
    constexpr int kAFew = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon.name);
        const core::PixelBuffer& picture = image(c.icon.icon);
        int shades = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const core::Rgb pixel = at(picture, x, y);
                // Any pixel outside the case's listed colours is an in-between shade. Each must
                // touch white or the picture's edge, and there may be at most kAFew of them.
                if (std::find(c.colours.begin(), c.colours.end(), pixel) == c.colours.end()) {
                    ++shades;
                    EXPECT_TRUE(touchesWhite(picture, x, y)) << "(" << x << ", " << y << ")";
                }
            }
        }
        EXPECT_LE(shades, kAFew);
    }
}

}  // namespace
