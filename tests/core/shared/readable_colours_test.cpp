#include "core/shared/readable_colours.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::Colour;
using core::paletteColour;
using core::Rgb;

// Every colour the stage draws: the palette, and the layouts' own (window, box and label
// backgrounds and texts, in &H00BBGGRR& as the layouts write them).
std::vector<Rgb> stageColours() {
    std::vector<Rgb> out(core::kPalette.begin(), core::kPalette.end());
    for (const unsigned value : {0x00FFC0C0u, 0x00FF8080u, 0x00800000u, 0x00C0FFFFu, 0x00008000u,
                                 0x00FFC0FFu, 0x0080FF80u, 0x000000C0u, 0x00C0FFC0u, 0x00004000u}) {
        out.push_back(core::fromColourValue(value));
    }
    return out;
}

TEST(ReadableColours, ContrastAsTheWebMeasuresIt) {
    EXPECT_DOUBLE_EQ(core::contrastRatio(core::kBlack, core::kWhite), 21.0);
    // The praise on the board, as the lesson draws it.
    EXPECT_NEAR(core::contrastRatio(paletteColour(core::index(Colour::LightRed)),
                                    core::fromColourValue(0x00008000)),
                1.28, 0.01);
}

TEST(ReadableColours, EveryTextMeetsFourAndAHalfOnEveryBackground) {
    for (const Rgb text : stageColours()) {
        for (const Rgb back : stageColours()) {
            EXPECT_GE(core::contrastRatio(core::readableText(text), core::readableBack(back)), 4.5)
                << std::hex << text << " on " << back;
        }
    }
}

// The board's verdict, hints and equations stay apart by lightness alone, as a pupil who does
// not tell red from green sees them.
TEST(ReadableColours, TheBoardsTextsStayApartByLightness) {
    const double praise =
        core::luminance(core::readableText(paletteColour(core::index(Colour::LightRed))));
    const double hint =
        core::luminance(core::readableText(paletteColour(core::index(Colour::LightYellow))));
    const double equation =
        core::luminance(core::readableText(paletteColour(core::index(Colour::BrightWhite))));
    // At least 1.5:1 between neighbouring tiers.
    EXPECT_GE((hint + 0.05) / (praise + 0.05), 1.5);
    EXPECT_GE((equation + 0.05) / (hint + 0.05), 1.5);
}

TEST(ReadableColours, DarkBackgroundsStayAsTheyAre) {
    EXPECT_EQ(core::readableBack(core::kBlack), core::kBlack);
    EXPECT_EQ(core::readableText(core::kWhite), core::kWhite);
}

}  // namespace
