#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/balance/pictures/slot_grids.h"
#include "core/shared/text.h"
#include "core/shared/twips.h"

// What the balance screen does, apart from its widgets: modes and their texts, the limits of
// a number press and its refusals, which fruit goes into which slot, the read-out line, and
// where the keypads and slot grids lie.
namespace balance {

enum class Mode : std::int16_t { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };
inline constexpr int kModeCount = 4;

enum class Pan { Left, Right };

inline constexpr int kDigitCount = 9;  // number buttons "１" to "９" per keypad
inline constexpr int kSlotsPerGrid = pictures::kSlotsPerGrid;
inline constexpr int kMostFruit = 9;
inline constexpr int kPhraseLines = 3;

// Modes: start counts, start text and the phrase box lines ("" is an empty line).
struct ModeRow {
    Mode mode;
    std::int16_t startCount;
    core::Text startText;
    std::array<core::Text, kPhraseLines> leftPhrase;
    std::array<core::Text, kPhraseLines> rightPhrase;
};

// clang-format off
inline constexpr std::array<ModeRow, kModeCount> kModes{{
    {Mode::Add,      0, "何ものせてない状態を　ａ＝ｂとする。",
                        {"", "個のｽｲｶ", "をのせる"},   {"", "個のｽｲｶ", "をのせる"}},
    {Mode::Subtract, 9, "９個のｽｲｶをのせた状態を　ａ＝ｂとする。",
                        {"", "個のｽｲｶ", "を取り去る"}, {"", "個のｽｲｶ", "を取り去る"}},
    {Mode::Multiply, 1, "１個ずつで釣り合う状態を　ａ＝ｂとする。",
                        {"", "倍のｽｲｶ", "にする"},     {"", "倍のﾒﾛﾝ", "にする"}},
    {Mode::Divide,   8, "８個ずつで釣り合う状態を　ａ＝ｂとする。",
                        {"", "", "　を割る"},          {"", "", "　を割る"}},
}};
// clang-format on

// The left "１" in the add mode answers with its own spelling of the add mode's start text, an
// ASCII space before 「とする。」: the described text, kept on purpose.
inline constexpr core::Text kAddLeftOneSuccess = "何ものせてない状態を　ａ＝ｂ とする。";

// Refusal messages of the number buttons, one row per button, one column per mode.
// Two of them are odd on purpose: they are the texts as the lesson was described, and pupils and
// teachers compare the screen with it. The left "９" in the add mode writes an ASCII "9", and the
// right "２" to "９" in the add mode write 「右ののかごに」. Do not correct them.
inline constexpr core::Text kNeverRefused{};

struct RefusalRow {
    Pan pan;
    int n;
    std::array<core::Text, kModeCount> byMode;  // add, subtract, multiply, divide
};

// clang-format off
inline constexpr std::array<RefusalRow, 2 * kDigitCount> kRefusals{{
    {Pan::Left,  1, {"左のかごにこれ以上入りません", "左のかごからは取れません", kNeverRefused, kNeverRefused}},
    {Pan::Left,  2, {"左のかごに２個のｽｲｶは入りません", "左のかごから２個のｽｲｶは取れません", "左のかごに全部入れることはできません。", "２で割り切ることができません。"}},
    {Pan::Left,  3, {"左のかごに３個のｽｲｶは入りません", "左のかごから３個のｽｲｶは取れません", "左のかごに全部入れることはできません。", "３で割り切ることができません。"}},
    {Pan::Left,  4, {"左のかごに４個のｽｲｶは入りません", "左のかごから４個のｽｲｶは取れません", "左のかごに全部入れることはできません。", "４で割り切ることができません。"}},
    {Pan::Left,  5, {"左のかごに５個のｽｲｶは入りません", "左のかごから５個のｽｲｶは取れません", "左のかごに全部入れることはできません。", "５で割り切ることができません。"}},
    {Pan::Left,  6, {"左のかごに６個のｽｲｶは入りません", "左のかごから６個のｽｲｶは取れません", "左のかごに全部入れることはできません。", "６で割り切ることができません。"}},
    {Pan::Left,  7, {"左のかごに７個のｽｲｶは入りません", "左のかごから７個のｽｲｶは取れません", "左のかごに全部入れることはできません。", "７で割り切ることができません。"}},
    {Pan::Left,  8, {"左のかごに８個のｽｲｶは入りません", "左のかごから８個のｽｲｶは取れません", "左のかごに全部入れることはできません。", "８で割り切ることができません。"}},
    {Pan::Left,  9, {"左のかごに9個のｽｲｶは入りません", "左のかごから９個のｽｲｶは取れません", "左のかごに全部入れることはできません。", "９で割り切ることができません。"}},
    {Pan::Right, 1, {"右のかごにこれ以上入りません", "右のかごからは取れません", kNeverRefused, kNeverRefused}},
    {Pan::Right, 2, {"右ののかごに２個のｽｲｶは入りません", "右のかごから２個のｽｲｶは取れません", "右のかごに全部入れることはできません。", "２で割り切ることができません。"}},
    {Pan::Right, 3, {"右ののかごに３個のｽｲｶは入りません", "右のかごから３個のｽｲｶは取れません", "右のかごに全部入れることはできません。", "３で割り切ることができません。"}},
    {Pan::Right, 4, {"右ののかごに４個のｽｲｶは入りません", "右のかごから４個のｽｲｶは取れません", "右のかごに全部入れることはできません。", "４で割り切ることができません。"}},
    {Pan::Right, 5, {"右ののかごに５個のｽｲｶは入りません", "右のかごから５個のｽｲｶは取れません", "右のかごに全部入れることはできません。", "５で割り切ることができません。"}},
    {Pan::Right, 6, {"右ののかごに６個のｽｲｶは入りません", "右のかごから６個のｽｲｶは取れません", "右のかごに全部入れることはできません。", "６で割り切ることができません。"}},
    {Pan::Right, 7, {"右ののかごに７個のｽｲｶは入りません", "右のかごから７個のｽｲｶは取れません", "右のかごに全部入れることはできません。", "７で割り切ることができません。"}},
    {Pan::Right, 8, {"右ののかごに８個のｽｲｶは入りません", "右のかごから８個のｽｲｶは取れません", "右のかごに全部入れることはできません。", "８で割り切ることができません。"}},
    {Pan::Right, 9, {"右ののかごに９個のｽｲｶは入りません", "右のかごから９個のｽｲｶは取れません", "右のかごに全部入れることはできません。", "９で割り切ることができません。"}},
}};
// clang-format on

const ModeRow& modeRow(Mode mode);

// A number press: the pan's new count, or the old one when the press is refused.
struct PressResult {
    bool accepted = false;
    std::int16_t count = 0;
};
PressResult press(Mode mode, std::int16_t count, int n);

// The button's refusal message in the mode; empty where the press can never be refused.
core::Text refusal(Mode mode, Pan pan, int n);
core::Text successText(Mode mode, Pan pan, int n);

// What a fruit slot shows; None is the blank image.
enum class Fruit { None, Watermelon, GreyWatermelon, Melon, GreyMelon };
using PanFruit = std::array<Fruit, kSlotsPerGrid>;

// Fruit in each mode: the count's slots hold the pan's fruit, and where a mode keeps what was
// taken away, the slots from the count up to greyEnd (exclusive) hold it greyed.
struct FruitRow {
    Mode mode;
    Fruit left;
    Fruit leftGrey;
    Fruit right;
    Fruit rightGrey;
    int greyEnd;
};

// clang-format off
inline constexpr std::array<FruitRow, kModeCount> kFruit{{
    {Mode::Add,      Fruit::Watermelon, Fruit::None,           Fruit::Watermelon, Fruit::None,           0},
    {Mode::Subtract, Fruit::Watermelon, Fruit::GreyWatermelon, Fruit::Watermelon, Fruit::GreyWatermelon, 9},
    {Mode::Multiply, Fruit::Watermelon, Fruit::None,           Fruit::Melon,      Fruit::None,           0},
    {Mode::Divide,   Fruit::Watermelon, Fruit::GreyWatermelon, Fruit::Melon,      Fruit::GreyMelon,      8},
}};
// clang-format on

PanFruit placement(Mode mode, Pan pan, std::int16_t count);

// Which way the balance hangs for two counts.
enum class Tilt { Level, RightUp, LeftUp };
inline constexpr int kTiltCount = 3;
Tilt tiltFor(std::int16_t left, std::int16_t right);

// The read-out line by mode: a first text, then the left number, the relation text chosen by
// comparing the counts (left greater, smaller, equal) and the right number. The numbers tell
// what was done to each side since the balanced start: fruit put on, fruit taken away, the
// factor or the divisor.
struct ReadOutRow {
    Mode mode;
    core::Text first;
    std::array<core::Text, 3> relation;  // greater, smaller, equal
};

// clang-format off
inline constexpr std::array<ReadOutRow, kModeCount> kReadOuts{{
    {Mode::Add,      "a + ", {" >  b + ", " <  b + ", " =  b + "}},
    {Mode::Subtract, "a - ", {" >  b - ", " <  b - ", " =  b - "}},
    {Mode::Multiply, " a×",  {" >  b×",   " <  b×",   " =  b×"}},
    {Mode::Divide,   " a÷",  {" >  b÷",   " <  b÷",   " =  b÷"}},
}};
// clang-format on

struct ReadOut {
    std::string first;
    std::string rest;
    std::string line() const { return first + rest; }
};
ReadOut readOut(Mode mode, std::int16_t left, std::int16_t right);

// A number as the read-out writes it: a leading space in place of a plus sign.
std::string formatNumber(double value);

// Full-width captions of the number buttons, "０" to "９" as UTF-8, three bytes a digit.
namespace detail {
inline constexpr char32_t kFullWidthZero = U'\uFF10';
inline constexpr int kDecimalDigits = 10;
inline constexpr std::size_t kFullWidthBytes = 3;
inline constexpr char32_t kLeadOfThree = 0xE0;
inline constexpr char32_t kContinuation = 0x80;
inline constexpr char32_t kSixBits = 0x3F;
inline constexpr int kBitsPerContinuation = 6;

inline constexpr auto kFullWidthDigits = [] {
    std::array<char, kDecimalDigits * kFullWidthBytes> bytes{};
    for (std::size_t d = 0; d < kDecimalDigits; ++d) {
        const char32_t c = kFullWidthZero + static_cast<char32_t>(d);
        bytes[d * kFullWidthBytes] =
            static_cast<char>(kLeadOfThree | (c >> (2 * kBitsPerContinuation)));
        bytes[d * kFullWidthBytes + 1] =
            static_cast<char>(kContinuation | ((c >> kBitsPerContinuation) & kSixBits));
        bytes[d * kFullWidthBytes + 2] = static_cast<char>(kContinuation | (c & kSixBits));
    }
    return bytes;
}();
}  // namespace detail

// Full-width caption of a number button; empty for anything but a single digit.
constexpr core::Text digitCaption(int digit) {
    if (digit < 0 || digit >= detail::kDecimalDigits) {
        return {};
    }
    return {
        detail::kFullWidthDigits.data() + static_cast<std::size_t>(digit) * detail::kFullWidthBytes,
        detail::kFullWidthBytes};
}

// Places of the number buttons: a 3 x 3 keypad per pan, "１" "２" "３" in the top row.
inline constexpr int kKeypadTop = 1080;
inline constexpr int kKeypadLeftOfLeftPan = 1440;
inline constexpr int kKeypadLeftOfRightPan = 5640;
inline constexpr int kKeyStepX = 600;
inline constexpr int kKeyStepY = 480;
inline constexpr int kKeyWidth = 615;
inline constexpr int kKeyHeight = 495;
inline constexpr int kKeypadColumns = 3;

constexpr core::Twips keyPlace(Pan pan, int digit) {
    const int left = pan == Pan::Left ? kKeypadLeftOfLeftPan : kKeypadLeftOfRightPan;
    return {left + kKeyStepX * ((digit - 1) % kKeypadColumns),
            kKeypadTop + kKeyStepY * ((digit - 1) / kKeypadColumns), kKeyWidth, kKeyHeight};
}

// The grids that hold the fruit of each drawing, by the height of each pan in it.
using pictures::Grid;
using pictures::PanPosition;

struct TiltRow {
    Tilt tilt;
    PanPosition left;
    PanPosition right;
};

// clang-format off
inline constexpr std::array<TiltRow, kTiltCount> kTilts{{
    {Tilt::Level,   PanPosition::Level,   PanPosition::Level},
    {Tilt::RightUp, PanPosition::Lowered, PanPosition::Raised},
    {Tilt::LeftUp,  PanPosition::Raised,  PanPosition::Lowered},
}};
// clang-format on

struct GridPair {
    Grid left;
    Grid right;
};
GridPair gridsFor(Tilt tilt);

}  // namespace balance
