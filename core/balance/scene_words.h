#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/balance/balance_rules.h"
#include "core/shared/text.h"

// The balance as a pupil who cannot see it hears it: the fruit on each pan and which way the
// balance hangs, in the lesson's own words, one short sentence a line.
namespace balance {

struct PanSceneRow {
    Pan pan;
    core::Text holds;  // before the fruit's name and count: "左の皿に"
    core::Text empty;  // the whole line for an empty pan
};

// clang-format off
inline constexpr std::array<PanSceneRow, 2> kPanScenes{{
    {Pan::Left,  "左の皿に", "左の皿には何ものっていません。"},
    {Pan::Right, "右の皿に", "右の皿には何ものっていません。"},
}};
// clang-format on

// A pan's fruit by its name; the greyed fruit is what was taken away and is not on the pan.
struct FruitNameRow {
    Fruit fruit;
    core::Text name;
};

inline constexpr std::array<FruitNameRow, 2> kFruitNames{{
    {Fruit::Watermelon, "スイカ"},
    {Fruit::Melon, "メロン"},
}};

// After the count: "個。"
inline constexpr core::Text kCounter = "個。";

struct TiltSceneRow {
    Tilt tilt;
    core::Text words;
};

// clang-format off
inline constexpr std::array<TiltSceneRow, kTiltCount> kTiltScenes{{
    {Tilt::Level,   "つりあっています。"},
    {Tilt::RightUp, "左が下がっています。"},
    {Tilt::LeftUp,  "右が下がっています。"},
}};
// clang-format on

// The three lines, joined with '\n': the left pan, the right pan, the balance.
std::string sceneInWords(Mode mode, std::int16_t left, std::int16_t right);

// A count as the program writes it: full-width digits.
std::string fullWidthNumber(int value);

}  // namespace balance
