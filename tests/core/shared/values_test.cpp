/*
 * Checks the value helpers that screens build on. Layout colour values turn into RGB channels, the
 * 16-colour palette maps by index both ways and wraps out-of-range indexes, and twips convert to
 * pixels at 15 per pixel. It also checks line heights, point sizes as pixels, em-based text
 * advance, and a random series that repeats on every run. UTF-8 decoding keeps each malformed byte
 * as a character of its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/shared/colour.h"
#include "core/shared/font.h"
#include "core/shared/services.h"
#include "core/shared/twips.h"
#include "core/shared/utf8.h"

// Colours, twips, line heights, text measure and the generator: the values every screen
// builds on.
namespace {

// A comparable triple, so a failed check reports all three channels at once.
struct Channels {
    int r;
    int g;
    int b;
    friend bool operator==(const Channels&, const Channels&) = default;
};

Channels channels(core::Rgb c) {
    return {core::red(c), core::green(c), core::blue(c)};
}

// Found by googletest through argument lookup, so failures print channels instead of raw bytes.
void PrintTo(const Channels& c, std::ostream* out) {
    *out << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

// The table shows the value's low byte read as red and its third byte as blue: 0x00FFC0C0 gives
// (192, 192, 255). The result also carries the opaque bits.
TEST(ColourValues, BlueIsTheHighByte) {
    struct Row {
        const char* name;
        std::uint32_t value;
        Channels expected;
    };
    const Row rows[]{
        {"pale blue window, not pale red", 0x00FFC0C0, {192, 192, 255}},
        {"menu title back", 0x00FF8080, {128, 128, 255}},
        {"menu title text, navy", 0x00800000, {0, 0, 128}},
        {"board green", 0x00008000, {0, 128, 0}},
        {"caption red", 0x000000FF, {255, 0, 0}},
        {"light yellow", 0x00C0FFFF, {255, 255, 192}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const core::Rgb rgb = core::fromColourValue(row.value);
        EXPECT_EQ(channels(rgb), row.expected);
        EXPECT_EQ(rgb & core::kOpaque, core::kOpaque);
    }
}

TEST(Palette, SixteenColoursByIndexAndBack) {
    const Channels expected[core::kPaletteSize]{
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    for (int i = 0; i < core::kPaletteSize; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(channels(core::paletteColour(i)), expected[i]);
        // Each palette colour maps back to its own index.
        EXPECT_EQ(core::paletteIndexOf(core::paletteColour(i)), i);
    }
    EXPECT_EQ(core::index(core::Colour::LightRed), 12);
    EXPECT_EQ(core::index(core::Colour::BrightWhite), 15);
}

TEST(Palette, IndexOfAColour) {
    struct Row {
        const char* name;
        core::Rgb rgb;
        int index;
    };
    const Row rows[]{
        {"layout value of a palette colour", core::fromColourValue(0x00FFFFFF), 15},
        {"layout value of white", core::fromColourValue(0x00C0C0C0), 7},
        {"without its alpha byte", 0x00FF0000u, 12},
        {"layout colour outside the palette", core::fromColourValue(0x000000C0),
         core::kNoPaletteIndex},
        {"pale blue window", core::fromColourValue(0x00FFC0C0), core::kNoPaletteIndex},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core::paletteIndexOf(row.rgb), row.index);
    }
}

TEST(Palette, IndexesWrapIntoThePalette) {
    struct Row {
        const char* name;
        int index;
        int wrapsTo;
    };
    // Indexes wrap modulo 16, negatives included: -1 gives 15 and -16 gives 0.
    const Row rows[]{
        {"sixteen is black", 16, 0},
        {"seventeen is blue", 17, 1},
        {"thirty-one is bright white", 31, 15},
        {"minus one is bright white", -1, 15},
        {"minus sixteen is black", -16, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core::paletteColour(row.index), core::paletteColour(row.wrapsTo));
    }
}

TEST(Twips, FifteenToThePixel) {
    struct Row {
        const char* name;
        int twips;
        int pixels;
    };
    const Row rows[]{
        {"client width", core::kClientWidthTwips, 792},
        {"client height", core::kClientHeightTwips, 573},
        {"menu sample box width", 8655, 577},
        {"menu sample box left", 3120, 208},
        {"one pixel", core::kTwipsPerPixel, 1},
        {"nothing", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core::toPixels(row.twips), row.pixels);
        EXPECT_EQ(core::toTwips(row.pixels), row.twips);
    }
}

TEST(LineHeight, OneEmInTwips) {
    struct Row {
        const char* name;
        double points;
        int twips;
    };
    const Row rows[]{
        {"board text", 24, 480},          {"default face", core::kDefaultPoints, 180},
        {"menu buttons", 20.25, 405},     {"menu end button", 21.75, 435},
        {"smaller captions", 14.25, 285}, {"largest menu sample", 69, 1380},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core::lineHeightTwips(row.points), row.twips);
    }
}

TEST(PointsToPixels, TheDrawnSizeToTheNearestPixel) {
    struct Row {
        const char* name;
        double points;
        int pixels;
    };
    const Row rows[]{
        {"board text", 24, 32},
        {"default face", core::kDefaultPoints, 12},
        {"menu buttons", 20.25, 27},
        {"smaller captions", 14.25, 19},
        {"largest menu sample", 69, 92},
        {"a third of a pixel rounds down", 10, 13},
        {"two thirds of a pixel round up", 11, 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core::pointsToPixels(row.points), row.pixels);
    }
}

TEST(EmTextMetrics, FullWidthIsOneEmHalfWidthHalfAnEm) {
    struct Row {
        const char* name;
        core::Text text;
        int halfEms;
    };
    const Row rows[]{
        {"mixed full-width and ASCII signs", "２χ＋２=χ+４", 14},
        {"half-width katakana", "ｽｲｶ", 3},
        {"ASCII with its space", "a +  3", 6},
        {"ideographic space", "終　了", 6},
        {"Latin-1 signs", "×÷", 4},
        {"nothing", "", 0},
    };
    constexpr core::FontSpec kFont{core::Face::Gothic, 24, false};
    // At 24 points a line is 480 twips, so half an em is 240.
    constexpr int kHalfEm = core::lineHeightTwips(24) / 2;
    core::EmTextMetrics em;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(em.advanceTwips(row.text, kFont), row.halfEms * kHalfEm);
    }
}

TEST(SeriesRandom, TheSameFixedSeriesOnEveryRunWithinBounds) {
    // The first values of the standard twister's default state, whatever the library.
    constexpr double kValueScale = 16777216.0;  // 2^24
    core::SeriesRandom first;
    EXPECT_EQ(first.next(), 13668795 / kValueScale);
    EXPECT_EQ(first.next(), 2272926 / kValueScale);

    // Two generators built the same way give the same series. Every draw lies in [0, 1).
    core::SeriesRandom a;
    core::SeriesRandom b;
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) {
        const double x = a.next();
        ASSERT_EQ(b.next(), x) << "draw " << i;
        ASSERT_GE(x, 0.0) << "draw " << i;
        ASSERT_LT(x, 1.0) << "draw " << i;
    }
}

TEST(Utf8, CodePointsAndCharacters) {
    struct Row {
        const char* name;
        core::Text text;
        std::vector<char32_t> expected;
    };
    const Row rows[]{
        {"mixed full-width and ASCII",
         "２χ＋２=χ+４",
         {0xFF12, 0x03C7, 0xFF0B, 0xFF12, U'=', 0x03C7, U'+', 0xFF14}},
        {"half-width katakana", "ｽｲｶ", {0xFF7D, 0xFF72, 0xFF76}},
        {"two-byte Latin-1 signs", "×÷", {0x00D7, 0x00F7}},
        {"four bytes", "\xF0\x9D\x9C\x92", {0x1D712}},
        {"nothing", "", {}},
        {"a lone continuation byte stands for itself", "a\x80z", {U'a', 0x80, U'z'}},
        {"a lead byte cut off at the end", "a\xE3\x81", {U'a', 0xE3, 0x81}},
        {"a lead byte before plain ASCII",
         "\xC3"
         "A",
         {0xC3, U'A'}},
        {"a byte that is never UTF-8", "\xFF", {0xFF}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core::codePoints(row.text), row.expected);
        // Cut into characters, the text falls into one piece per code point, and the pieces
        // joined give it back.
        const std::vector<core::Text> pieces = core::characters(row.text);
        EXPECT_EQ(pieces.size(), row.expected.size());
        std::string joined;
        for (const core::Text piece : pieces) {
            EXPECT_EQ(core::codePoints(piece).size(), 1U) << piece;
            joined += piece;
        }
        EXPECT_EQ(joined, row.text);
        // Each character knows where its bytes lie, and which bytes are no UTF-8 at all; a code
        // point written back is the bytes it was read from.
        const std::vector<core::Character> decoded = core::decode(row.text);
        ASSERT_EQ(decoded.size(), pieces.size());
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            EXPECT_EQ(row.text.substr(decoded[i].at, decoded[i].bytes), pieces[i]);
            // A malformed character stands for a raw byte, and encoding that byte's value as UTF-8
            // would give different bytes, so it is skipped.
            if (!decoded[i].malformed()) {
                EXPECT_EQ(core::utf8(decoded[i].value), pieces[i]);
            }
        }
    }
}

}  // namespace
