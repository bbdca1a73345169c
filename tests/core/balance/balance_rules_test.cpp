#include "core/balance/balance_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using balance::Fruit;
using balance::Grid;
using balance::Mode;
using balance::Pan;
using balance::Tilt;

constexpr std::array kAllModes{Mode::Add, Mode::Subtract, Mode::Multiply, Mode::Divide};
constexpr std::array kBothPans{Pan::Left, Pan::Right};

const char* modeName(Mode mode) {
    switch (mode) {
        case Mode::Add:
            return "add";
        case Mode::Subtract:
            return "subtract";
        case Mode::Multiply:
            return "multiply";
        case Mode::Divide:
            break;
    }
    return "divide";
}

// The keys' captions, "１" first.
const std::array<std::string, balance::kDigitCount> kFullWidthDigits{"１", "２", "３", "４", "５",
                                                                     "６", "７", "８", "９"};

std::string fullWidth(int digit) {
    return kFullWidthDigits.at(static_cast<std::size_t>(digit - 1));
}

// One letter per slot: W watermelon, w grey watermelon, M melon, m grey melon, . blank.
std::string letters(const balance::PanFruit& fruit) {
    std::string out;
    for (Fruit f : fruit) {
        switch (f) {
            case Fruit::Watermelon:
                out += 'W';
                break;
            case Fruit::GreyWatermelon:
                out += 'w';
                break;
            case Fruit::Melon:
                out += 'M';
                break;
            case Fruit::GreyMelon:
                out += 'm';
                break;
            case Fruit::None:
                out += '.';
                break;
        }
    }
    return out;
}

// Replaces the first `from` in text by `to`; the text unchanged if it holds no `from`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct Cell {
    Mode mode;
    Pan pan;
    int n;
};

std::string describe(const Cell& cell) {
    return std::string(modeName(cell.mode)) + (cell.pan == Pan::Left ? " left " : " right ") +
           std::to_string(cell.n);
}

std::vector<Cell> allCells() {
    std::vector<Cell> cells;
    for (Mode mode : kAllModes) {
        for (Pan pan : kBothPans) {
            for (int n = 1; n <= balance::kDigitCount; ++n) {
                cells.push_back({mode, pan, n});
            }
        }
    }
    return cells;
}

// A cell whose text departs from the pattern of its row and column, and how it departs.
struct Oddity {
    const char* name;
    std::function<bool(const Cell&)> applies;
    std::function<std::string(const std::string&)> apply;
    int cells;  // how many cells it touches
};

// Checks every cell against its derived text, the oddities applied; reports each mismatch and
// each oddity that no longer touches the cells it should.
void expectDerived(const std::function<std::string(const Cell&)>& pattern,
                   const std::vector<Oddity>& oddities,
                   const std::function<std::string(const Cell&)>& actual) {
    std::vector<int> touched(oddities.size(), 0);
    for (const Cell& cell : allCells()) {
        std::string expected = pattern(cell);
        for (std::size_t i = 0; i < oddities.size(); ++i) {
            if (oddities[i].applies(cell)) {
                const std::string odd = oddities[i].apply(expected);
                EXPECT_NE(odd, expected)
                    << oddities[i].name << " changes nothing in " << describe(cell);
                expected = odd;
                ++touched[i];
            }
        }
        const std::string shown = actual(cell);
        if (shown != expected) {
            ADD_FAILURE() << describe(cell) << "\n  expected: " << expected
                          << "\n  actual:   " << shown;
        }
    }
    for (std::size_t i = 0; i < oddities.size(); ++i) {
        EXPECT_EQ(touched[i], oddities[i].cells) << oddities[i].name;
    }
}

// ---- Limits --------------------------------------------------------------------------------

struct LimitCase {
    const char* name;
    Mode mode;
    int count;
    int n;
    bool accepted;
    int after;
};

// clang-format off
const LimitCase kLimits[] = {
    {"add up to nine",                Mode::Add,      8, 1, true,  9},
    {"add past nine",                 Mode::Add,      9, 1, false, 9},
    {"add nine to empty",             Mode::Add,      0, 9, true,  9},
    {"add nine to one",               Mode::Add,      1, 9, false, 1},
    {"subtract down to zero",         Mode::Subtract, 9, 9, true,  0},
    {"subtract from empty",           Mode::Subtract, 0, 1, false, 0},
    {"subtract more than held",       Mode::Subtract, 3, 4, false, 3},
    {"multiply to nine",              Mode::Multiply, 3, 3, true,  9},
    {"multiply nine by one",          Mode::Multiply, 9, 1, true,  9},
    {"multiply overflow rounds back", Mode::Multiply, 9, 2, false, 9},
    {"multiply five by two",          Mode::Multiply, 5, 2, false, 5},
    {"divide eight by two",           Mode::Divide,   8, 2, true,  4},
    {"divide eight by three",         Mode::Divide,   8, 3, false, 8},
    {"divide eight by eight",         Mode::Divide,   8, 8, true,  1},
    {"divide one by one",             Mode::Divide,   1, 1, true,  1},
    {"divide four by eight",          Mode::Divide,   4, 8, false, 4},
};
// clang-format on

TEST(BalanceRules, PressLimits) {
    for (const LimitCase& c : kLimits) {
        SCOPED_TRACE(c.name);
        const balance::PressResult result =
            balance::press(c.mode, static_cast<std::int16_t>(c.count), c.n);
        EXPECT_EQ(result.accepted, c.accepted);
        EXPECT_EQ(result.count, c.after);
    }
}

// Every refusal a count of its mode can meet has a message, and "１" in the multiply and divide
// modes, which can never be refused, has none.
TEST(BalanceRules, EveryReachableRefusalHasAMessage) {
    const std::array<std::vector<int>, balance::kModeCount> reachable{{
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {1, 2, 4, 8},
    }};
    for (const Cell& cell : allCells()) {
        bool refusable = false;
        const std::vector<int>& counts = reachable[static_cast<std::size_t>(cell.mode)];
        for (int count : counts) {
            const balance::PressResult r =
                balance::press(cell.mode, static_cast<std::int16_t>(count), cell.n);
            refusable |= !r.accepted;
            // An accepted press keeps the count among the counts of its mode.
            if (r.accepted) {
                EXPECT_NE(std::find(counts.begin(), counts.end(), r.count), counts.end())
                    << describe(cell) << " from " << count;
            }
        }
        EXPECT_EQ(balance::refusal(cell.mode, cell.pan, cell.n).empty(), !refusable)
            << describe(cell);
    }
}

// ---- Texts ---------------------------------------------------------------------------------

// Every refusal text follows from its pan, its mode and its key's full-width digit; the cells
// the screen has always spelt differently are named.
TEST(BalanceTexts, EveryRefusalFollowsItsPattern) {
    const auto pattern = [](const Cell& c) -> std::string {
        const std::string pan = c.pan == Pan::Left ? "左" : "右";
        const bool one = c.n == 1;
        switch (c.mode) {
            case Mode::Add:
                return one ? pan + "のかごにこれ以上入りません"
                           : pan + "のかごに" + fullWidth(c.n) + "個のｽｲｶは入りません";
            case Mode::Subtract:
                return one ? pan + "のかごからは取れません"
                           : pan + "のかごから" + fullWidth(c.n) + "個のｽｲｶは取れません";
            case Mode::Multiply:
                // "１" never overfills a pan.
                return one ? "" : pan + "のかごに全部入れることはできません。";
            case Mode::Divide:
                // Every count divides by one; left and right say the same.
                return one ? "" : fullWidth(c.n) + "で割り切ることができません。";
        }
        return "";
    };
    const std::vector<Oddity> oddities{
        {"右ののかごに: the right keys ２ to ９ in the add mode",
         [](const Cell& c) { return c.mode == Mode::Add && c.pan == Pan::Right && c.n >= 2; },
         [](const std::string& t) { return replaced(t, "右のかごに", "右ののかごに"); },
         balance::kDigitCount - 1},
        {"ASCII 9: the left ９ in the add mode",
         [](const Cell& c) { return c.mode == Mode::Add && c.pan == Pan::Left && c.n == 9; },
         [](const std::string& t) { return replaced(t, "９", "9"); }, 1},
    };
    expectDerived(pattern, oddities,
                  [](const Cell& c) { return std::string(balance::refusal(c.mode, c.pan, c.n)); });
}

// The start texts name the counts at start; each phrase box reads, after its empty first line,
// the unit with the pan's fruit and the operation.
TEST(BalanceTexts, StartTextsAndPhraseBoxes) {
    struct ModeTexts {
        Mode mode;
        int startCount;
        std::string state;
        std::string unit;  // empty: the line stays empty
        std::string operation;
    };
    const ModeTexts kTexts[] = {
        {Mode::Add, 0, "何ものせてない", "個の", "をのせる"},
        {Mode::Subtract, 9, fullWidth(9) + "個のｽｲｶをのせた", "個の", "を取り去る"},
        {Mode::Multiply, 1, fullWidth(1) + "個ずつで釣り合う", "倍の", "にする"},
        {Mode::Divide, 8, fullWidth(8) + "個ずつで釣り合う", "", "　を割る"},
    };
    const std::string kTaken = "状態を　ａ＝ｂとする。";
    const auto fruitWord = [](Fruit fruit) {
        return fruit == Fruit::Melon ? std::string("ﾒﾛﾝ") : std::string("ｽｲｶ");
    };
    for (const ModeTexts& t : kTexts) {
        SCOPED_TRACE(modeName(t.mode));
        const balance::ModeRow& row = balance::modeRow(t.mode);
        EXPECT_EQ(row.mode, t.mode);
        EXPECT_EQ(row.startCount, t.startCount);
        EXPECT_EQ(row.startText, t.state + kTaken);
        const balance::FruitRow& fruit = balance::kFruit[static_cast<std::size_t>(t.mode)];
        ASSERT_EQ(fruit.mode, t.mode);
        const auto line = [&](Fruit f) { return t.unit.empty() ? "" : t.unit + fruitWord(f); };
        const std::array<std::string, balance::kPhraseLines> left{"", line(fruit.left),
                                                                  t.operation};
        const std::array<std::string, balance::kPhraseLines> right{"", line(fruit.right),
                                                                   t.operation};
        for (std::size_t i = 0; i < balance::kPhraseLines; ++i) {
            EXPECT_EQ(row.leftPhrase[i], left[i]) << "left line " << i;
            EXPECT_EQ(row.rightPhrase[i], right[i]) << "right line " << i;
        }
    }
}

// After an accepted press the caption shows the mode's start text; the left "１" spells the add
// mode's with a space of its own.
TEST(BalanceTexts, EverySuccessTextIsTheStartText) {
    const std::vector<Oddity> oddities{
        {"left １ in the add mode: an ASCII space before とする",
         [](const Cell& c) { return c.mode == Mode::Add && c.pan == Pan::Left && c.n == 1; },
         [](const std::string& t) { return replaced(t, "ｂとする", "ｂ とする"); }, 1},
    };
    expectDerived(
        [](const Cell& c) { return std::string(balance::modeRow(c.mode).startText); }, oddities,
        [](const Cell& c) { return std::string(balance::successText(c.mode, c.pan, c.n)); });
}

// ---- Read-out ------------------------------------------------------------------------------

struct ReadOutCase {
    const char* name;
    Mode mode;
    int left;
    int right;
    const char* line;
};

const ReadOutCase kReadOuts[] = {
    {"add 3 2", Mode::Add, 3, 2, "a +  3 >  b +  2"},
    {"add 0 0", Mode::Add, 0, 0, "a +  0 =  b +  0"},
    {"add 2 7", Mode::Add, 2, 7, "a +  2 <  b +  7"},
    {"subtract 6 4", Mode::Subtract, 6, 4, "a -  3 >  b -  5"},
    {"subtract 9 9", Mode::Subtract, 9, 9, "a -  0 =  b -  0"},
    {"multiply 2 6", Mode::Multiply, 2, 6, " a× 2 <  b× 6"},
    {"divide 4 2", Mode::Divide, 4, 2, " a÷ 2 >  b÷ 4"},
    {"divide 8 8", Mode::Divide, 8, 8, " a÷ 1 =  b÷ 1"},
    {"divide 1 1", Mode::Divide, 1, 1, " a÷ 8 =  b÷ 8"},
};

TEST(BalanceReadOut, Lines) {
    for (const ReadOutCase& c : kReadOuts) {
        SCOPED_TRACE(c.name);
        const balance::ReadOut out = balance::readOut(c.mode, static_cast<std::int16_t>(c.left),
                                                      static_cast<std::int16_t>(c.right));
        EXPECT_EQ(out.line(), c.line);
        // The first text is printed on its own, the rest as one text after it.
        EXPECT_EQ(std::string(c.line).rfind(out.first, 0), 0u);
        EXPECT_EQ(out.first, balance::kReadOuts[static_cast<std::size_t>(c.mode)].first);
        EXPECT_FALSE(out.rest.empty());
    }
}

TEST(BalanceReadOut, NumbersTakeASpaceForTheirSign) {
    EXPECT_EQ(balance::formatNumber(3), " 3");
    EXPECT_EQ(balance::formatNumber(0), " 0");
    EXPECT_EQ(balance::formatNumber(8.0f / 2.0f), " 4");
    EXPECT_EQ(balance::formatNumber(-2), "-2");
}

// ---- Fruit and tilt ------------------------------------------------------------------------

struct PlacementCase {
    const char* name;
    Mode mode;
    Pan pan;
    int count;
    const char* cells;
};

// clang-format off
const PlacementCase kPlacements[] = {
    {"add left 3",       Mode::Add,      Pan::Left,  3, "WWW......"},
    {"add right 0",      Mode::Add,      Pan::Right, 0, "........."},
    {"add right 9",      Mode::Add,      Pan::Right, 9, "WWWWWWWWW"},
    {"subtract left 9",  Mode::Subtract, Pan::Left,  9, "WWWWWWWWW"},
    {"subtract right 5", Mode::Subtract, Pan::Right, 5, "WWWWWwwww"},
    {"subtract left 0",  Mode::Subtract, Pan::Left,  0, "wwwwwwwww"},
    {"multiply left 1",  Mode::Multiply, Pan::Left,  1, "W........"},
    {"multiply right 7", Mode::Multiply, Pan::Right, 7, "MMMMMMM.."},
    {"divide left 4",    Mode::Divide,   Pan::Left,  4, "WWWWwwww."},
    {"divide right 8",   Mode::Divide,   Pan::Right, 8, "MMMMMMMM."},
    {"divide right 1",   Mode::Divide,   Pan::Right, 1, "Mmmmmmmm."},
};
// clang-format on

TEST(BalanceFruit, Placement) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(letters(balance::placement(c.mode, c.pan, static_cast<std::int16_t>(c.count))),
                  c.cells);
    }
}

TEST(BalanceFruit, TiltAndGrids) {
    struct Case {
        const char* name;
        int left;
        int right;
        Tilt tilt;
        Grid leftGrid;
        Grid rightGrid;
    };
    const Case cases[] = {
        {"left heavier", 3, 2, Tilt::RightUp, Grid::Picture8, Grid::Picture9},
        {"right heavier", 2, 3, Tilt::LeftUp, Grid::Picture6, Grid::Picture7},
        {"equal", 4, 4, Tilt::Level, Grid::Picture4, Grid::Picture5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            balance::tiltFor(static_cast<std::int16_t>(c.left), static_cast<std::int16_t>(c.right)),
            c.tilt);
        const balance::GridPair pair = balance::gridsFor(c.tilt);
        EXPECT_EQ(pair.left, c.leftGrid);
        EXPECT_EQ(pair.right, c.rightGrid);
    }
}

// ---- Keypads -------------------------------------------------------------------------------

TEST(BalanceKeypads, PlacesAndCaptions) {
    const core::Twips leftNine = balance::keyPlace(Pan::Left, 9);
    EXPECT_EQ(leftNine.left, 2640);
    EXPECT_EQ(leftNine.top, 2040);
    EXPECT_EQ(leftNine.width, 615);
    EXPECT_EQ(leftNine.height, 495);
    const core::Twips rightFour = balance::keyPlace(Pan::Right, 4);
    EXPECT_EQ(rightFour.left, 5640);
    EXPECT_EQ(rightFour.top, 1560);
    const core::Twips rightOne = balance::keyPlace(Pan::Right, 1);
    EXPECT_EQ(rightOne.left, 5640);
    EXPECT_EQ(rightOne.top, 1080);
    // Neighbouring keys overlap by 15 twips.
    EXPECT_EQ(balance::keyPlace(Pan::Left, 1).left + balance::kKeyWidth -
                  balance::keyPlace(Pan::Left, 2).left,
              15);
    for (int digit = 1; digit <= balance::kDigitCount; ++digit) {
        EXPECT_EQ(balance::digitCaption(digit), fullWidth(digit)) << digit;
    }
    EXPECT_TRUE(balance::digitCaption(balance::kDigitCount + 1).empty());
}

}  // namespace
