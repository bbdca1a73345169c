#include "core/shared/box.h"

#include <gtest/gtest.h>

#include "core/shared/controls.h"

TEST(Box, Smoke) {
    core::Box box("Picture1", {0, 0, 1500, 1500}, {}, core::kOnWindow);
    box.print("a");
    EXPECT_EQ(box.allText(), "a");
}
