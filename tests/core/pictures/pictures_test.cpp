#include "core/pictures/pictures.h"

#include <gtest/gtest.h>

#include "core/balance/pictures/balance_pictures.h"

namespace {

// The front-ends number their pictures by count(): every number up to it draws, none past it.
TEST(Pictures, CountCoversEveryPictureThatDraws) {
    ASSERT_GT(pictures::count(), 0u);
    EXPECT_TRUE(pictures::pixels(core::Picture::None).empty());
    for (std::size_t i = 1; i <= pictures::count(); ++i) {
        const auto picture = static_cast<core::Picture>(i);
        EXPECT_FALSE(pictures::pixels(picture).empty()) << i;
        EXPECT_EQ(&pictures::pixels(picture), &balance::pictures::pixels(picture))
            << i << ": front-ends share the screen's pixels, drawn once";
    }
    EXPECT_TRUE(pictures::pixels(static_cast<core::Picture>(pictures::count() + 1)).empty());
}

TEST(Pictures, TheIconIsCutFromTheLevelDrawing) {
    EXPECT_EQ(pictures::icon(), balance::pictures::kLevel);
}

// An icon shows the whole balance: its area lies inside the drawing, and nothing is drawn outside
// it but the drawing's ground.
TEST(Pictures, TheIconAreaHoldsAllOfTheBalance) {
    const core::PixelBuffer& drawing = pictures::pixels(pictures::icon());
    const pictures::Area area = pictures::iconArea();
    ASSERT_TRUE(drawing.contains(area.left, area.top));
    ASSERT_TRUE(drawing.contains(area.left + area.width - 1, area.top + area.height - 1));
    const core::Rgb ground = drawing.pixel(0, 0);
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const bool inside = x >= area.left && x < area.left + area.width && y >= area.top &&
                                y < area.top + area.height;
            if (!inside) {
                ASSERT_EQ(drawing.pixel(x, y), ground) << x << ", " << y;
            }
        }
    }
}

}  // namespace
