#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/runtime/colour.h"

// The three worked examples of the transposition screen. Nothing here is computed: every
// text is fixed per example, in the boxes it goes to.
namespace transposition {

using Text = std::u16string_view;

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
    {{u"４χ", u"－１５", u"＝", u"９",   kEmpty},    u" 両辺に１５をたす"},    // 4χ − 15 = 9
    {{kEmpty, u"８χ",    u"＝", u"５χ", u"－２１"}, u" 両辺から５χをひく"},  // 8χ = 5χ − 21
    {{kEmpty, u"４χ",    u"＝", u"５０", u"－６χ"}, u" 両辺に６χをたす"},    // 4χ = 50 − 6χ
}};
// clang-format on

// A term of equation ①; the term added to both sides is picked out on both sides.
struct Term {
    Text text;
    bool addedToBothSides = false;
};

inline constexpr bool kAdded = true;
inline constexpr rt::Colour kAddedColour = rt::Colour::Magenta;

// clang-format off
inline constexpr std::array<std::array<Term, kIntermediateRowBoxes>, kExampleCount> kIntermediate{{
    //  Picture3(0) .. Picture3(6)
    {{{u"４χ"}, {u"－１５"}, {u"＋１５", kAdded}, {u"＝"}, {u"９"},   {u"＋１５", kAdded}, {kEmpty}}},  // 4χ − 15 + 15 = 9 + 15
    {{{kEmpty}, {u"８χ"},    {u"－５χ", kAdded}, {u"＝"}, {u"５χ"}, {u"－２１"}, {u"－５χ", kAdded}}},  // 8χ − 5χ = 5χ − 21 − 5χ
    {{{kEmpty}, {u"４χ"},    {u"＋６χ", kAdded}, {u"＝"}, {u"５０"}, {u"－６χ"}, {u"＋６χ", kAdded}}},  // 4χ + 6χ = 50 − 6χ + 6χ
}};

inline constexpr std::array<std::array<Text, kCollectedRowBoxes>, kExampleCount> kCollected{{
    //  Picture4(0) .. Picture4(4)
    {{kEmpty, u"４χ",   u"＝", u"９",   u"＋１５"}},  // 4χ = 9 + 15
    {{u"８χ", u"－５χ", u"＝", u"－２１", kEmpty}},    // 8χ − 5χ = −21
    {{u"４χ", u"＋６χ", u"＝", u"５０",   kEmpty}},    // 4χ + 6χ = 50
}};
// clang-format on

// A negative term is drawn light red and a positive one light blue, in the boxes and in the
// sentence alike.
inline constexpr rt::Colour kNegative = rt::Colour::LightRed;
inline constexpr rt::Colour kPositive = rt::Colour::LightBlue;

// The moved term: where it stands in the example row (a) and in the collected row (b).
struct Move {
    std::size_t a;
    Text t1;
    rt::Colour c1;
    std::size_t b;
    Text t2;
    rt::Colour c2;
    Text sidePhrase;
    Text movePhrase;
};

// clang-format off
inline constexpr std::array<Move, kExampleCount> kMoves{{
    // a  t1         c1         b  t2         c2         side phrase   move phrase
    {1, u"－１５", kNegative, 4, u"＋１５", kPositive, u"左辺の項", u"が右辺にくると"},
    {3, u"５χ",    kPositive, 1, u"－５χ", kNegative, u"右辺の項", u"が左辺にくると"},
    {4, u"－６χ",  kNegative, 1, u"＋６χ", kPositive, u"右辺の項", u"が左辺にくると"},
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

inline constexpr Text kBecomes = u"になる。";
inline constexpr Text kThatIs = u"つまり、";
inline constexpr Text kDefinition = u"符号をかえて項を他辺に移すことを移項という。";
inline constexpr rt::Colour kDefinitionColour = rt::Colour::Cyan;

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
