/*
 * Checks how button and label captions are split into lines for a given width, using
 * RecordingMetrics to see whether any text had to be measured. Each test runs a table of rows
 * giving a caption, the room for it, the lines expected and whether measuring was needed. This
 * pins both the breaks and the shortcut that skips measuring when n characters fit in n em.
 */
#include "core/shared/caption_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/support/fakes.h"

// Captions in lines, measured as EmTextMetrics measures: at 12 points a full-width character
// is one em of 16 pixels, an ASCII one half of it.
namespace {

using Lines = std::vector<std::string>;

constexpr double kPoints = 12;
constexpr int kEmPixels = 16;
constexpr core::FontSpec kFont{core::Face::Gothic, kPoints, false};

// Builds a place at the origin whose width is the given pixels and whose height is one em, both
// turned into twips.
core::Twips widePixels(int pixels) {
    return {0, 0, core::toTwips(pixels), core::toTwips(kEmPixels)};
}

TEST(ButtonLines, BreakAtRunsOfSpacesOnlyWhenTheCaptionIsTooWide) {
    // The pixel sums in the rows, such as 32 pixels for two full-width characters, hold only if 12
    // points give a 16-pixel em.
    ASSERT_EQ(core::pointsToPixels(kPoints), kEmPixels);
    struct Row {
        const char* name;
        core::Text caption;
        int roomPixels;  // the button's width less its padding
        Lines expected;
        bool measured;
    };
    // In "あい   うえ" the caption is 16+16+3×8+16+16 = 88 pixels, more than the 48 of room, so it
    // breaks at the spaces; "あ い" is 16+8+16 = 40 and fits, leaving "うえお" at 48 pixels on its own
    // line.
    const Row rows[]{
        {"n characters in n em fit unmeasured", "終 了", 3 * kEmPixels, {"終 了"}, false},
        {"without a space there is no break, however wide",
         "移項とは何か",
         kEmPixels,
         {"移項とは何か"},
         false},
        {"half-width text that fits once measured", "ab cd", 40, {"ab cd"}, true},
        {"a run of spaces is dropped at the break", "あい   うえ", 48, {"あい", "うえ"}, true},
        {"words that fit keep their spaces; a word too wide stands alone",
         "あ い うえお",
         40,
         {"あ い", "うえお"},
         true},
        {"spaces before the first word and after the last are dropped once it breaks",
         "  あい うえ  ",
         40,
         {"あい", "うえ"},
         true},
        {"an empty caption is one empty line", "", 0, {""}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::RecordingMetrics metrics;
        // Padding is added so that the width left for the text is exactly roomPixels.
        const core::Button button{"Command1", row.caption,
                                  widePixels(row.roomPixels + core::kButtonPaddingPixels), kFont,
                                  core::kOnWindow};
        EXPECT_EQ(core::buttonLines(button, metrics), row.expected);
        EXPECT_EQ(!metrics.measured.empty(), row.measured);
    }
}

TEST(LabelLines, WrapAfterTheLastSpaceOrAnywhere) {
    struct Row {
        const char* name;
        core::Text caption;
        int widthPixels;
        bool border;
        Lines expected;
        bool measured;
    };
    // With 40 pixels a line holds two full-width characters (32) but not three (48). In "ab cd ef"
    // the first 40 pixels are "ab cd", whose last space leaves "ab". The bordered "あいう" gets 48 −
    // 2 = 46 pixels, too few for 48.
    const Row rows[]{
        {"n characters in n em fit unmeasured",
         "等式の性質を考えよう",
         10 * kEmPixels,
         false,
         {"等式の性質を考えよう"},
         false},
        {"no caption, no lines", "", 0, false, {}, false},
        {"without a space, anywhere", "　　　右に", 40, false, {"　　", "　右", "に"}, true},
        {"after the last space of the line", "ab cd ef", 40, false, {"ab", "cd ef"}, true},
        {"a space that starts the line is no place to break",
         " abcdef",
         40,
         false,
         {" abcd", "ef"},
         true},
        {"without a border, all of the width", "あいう", 48, false, {"あいう"}, false},
        {"a border takes a pixel from either side", "あいう", 48, true, {"あい", "う"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::RecordingMetrics metrics;
        const core::Label label{"Label1",
                                row.caption,
                                widePixels(row.widthPixels),
                                {.border = row.border, .font = kFont},
                                core::kOnWindow};
        // An empty label caption gives no lines, where an empty button caption gives one empty
        // line.
        EXPECT_EQ(core::labelLines(label, metrics), row.expected);
        EXPECT_EQ(!metrics.measured.empty(), row.measured);
    }
}

}  // namespace
