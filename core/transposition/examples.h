#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/shared/colour.h"
#include "core/shared/text.h"

// The three worked examples of the transposition screen. Nothing here is computed: every
// text is fixed per example, in the boxes it goes to.
namespace transposition {

using core::Text;

// A box marked empty is cleared and left empty.
inline constexpr Text kEmpty{};

inline constexpr std::size_t kExampleCount = 3;
inline constexpr std::size_t kExampleRowBoxes = 5;
inline constexpr std::size_t kIntermediateRowBoxes = 7;
inline constexpr std::size_t kCollectedRowBoxes = 5;

struct Example {
    std::array<Text, kExampleRowBoxes> row;
    Text solution;
};

// clang-format off
inline constexpr std::array<Example, kExampleCount> kExamples{{
    //  Picture1(0) .. Picture1(4)                       solution line
    {{"４χ", "－１５", "＝", "９",   kEmpty},    " 両辺に１５をたす"},    // 4χ − 15 = 9
    {{kEmpty, "８χ",    "＝", "５χ", "－２１"}, " 両辺から５χをひく"},  // 8χ = 5χ − 21
    {{kEmpty, "４χ",    "＝", "５０", "－６χ"}, " 両辺に６χをたす"},    // 4χ = 50 − 6χ
}};
// clang-format on

// A term of equation ①; the term added to both sides is picked out on both sides.
struct Term {
    Text text;
    bool addedToBothSides = false;
};

inline constexpr bool kAdded = true;
inline constexpr core::Colour kAddedColour = core::Colour::Magenta;

// clang-format off
inline constexpr std::array<std::array<Term, kIntermediateRowBoxes>, kExampleCount> kIntermediate{{
    //  Picture3(0) .. Picture3(6)
    {{{"４χ"}, {"－１５"}, {"＋１５", kAdded}, {"＝"}, {"９"},   {"＋１５", kAdded}, {kEmpty}}},  // 4χ − 15 + 15 = 9 + 15
    {{{kEmpty}, {"８χ"},    {"－５χ", kAdded}, {"＝"}, {"５χ"}, {"－２１"}, {"－５χ", kAdded}}},  // 8χ − 5χ = 5χ − 21 − 5χ
    {{{kEmpty}, {"４χ"},    {"＋６χ", kAdded}, {"＝"}, {"５０"}, {"－６χ"}, {"＋６χ", kAdded}}},  // 4χ + 6χ = 50 − 6χ + 6χ
}};

inline constexpr std::array<std::array<Text, kCollectedRowBoxes>, kExampleCount> kCollected{{
    //  Picture4(0) .. Picture4(4)
    {{kEmpty, "４χ",   "＝", "９",   "＋１５"}},  // 4χ = 9 + 15
    {{"８χ", "－５χ", "＝", "－２１", kEmpty}},    // 8χ − 5χ = −21
    {{"４χ", "＋６χ", "＝", "５０",   kEmpty}},    // 4χ + 6χ = 50
}};
// clang-format on

// A negative term is drawn light red and a positive one light blue, in the boxes and in the
// sentence alike.
inline constexpr core::Colour kNegative = core::Colour::LightRed;
inline constexpr core::Colour kPositive = core::Colour::LightBlue;

// The moved term: where it stands in the example row (a) and in the collected row (b).
struct Move {
    std::size_t a;
    Text t1;
    core::Colour c1;
    std::size_t b;
    Text t2;
    core::Colour c2;
    Text sidePhrase;
    Text movePhrase;
};

// clang-format off
inline constexpr std::array<Move, kExampleCount> kMoves{{
    // a  t1         c1         b  t2         c2         side phrase   move phrase
    {1, "－１５", kNegative, 4, "＋１５", kPositive, "左辺の項", "が右辺にくると"},
    {3, "５χ",    kPositive, 1, "－５χ", kNegative, "右辺の項", "が左辺にくると"},
    {4, "－６χ",  kNegative, 1, "＋６χ", kPositive, "右辺の項", "が左辺にくると"},
}};
// clang-format on

// The moved term is the one the example row and the collected row show at a and b.
constexpr bool movesMatchRows() {
    for (std::size_t i = 0; i < kExampleCount; ++i) {
        const Move& move = kMoves[i];
        if (move.a >= kExampleRowBoxes || move.b >= kCollectedRowBoxes ||
            kExamples[i].row[move.a] != move.t1 || kCollected[i][move.b] != move.t2) {
            return false;
        }
    }
    return true;
}
static_assert(movesMatchRows());

inline constexpr Text kBecomes = "になる。";
inline constexpr Text kThatIs = "つまり、";
inline constexpr Text kDefinition = "符号をかえて項を他辺に移すことを移項という。";
inline constexpr core::Colour kDefinitionColour = core::Colour::Cyan;

// reidai 1, 2 or 3 names an example; anything else (0 before the first) names none.
constexpr bool isExample(std::int16_t reidai) {
    return reidai >= 1 && reidai <= static_cast<std::int16_t>(kExampleCount);
}

template <class Entry>
constexpr const Entry& forExample(const std::array<Entry, kExampleCount>& table,
                                  std::int16_t reidai) {
    return table[static_cast<std::size_t>(reidai - 1)];
}

}  // namespace transposition
