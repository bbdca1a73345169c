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

}  // namespace
