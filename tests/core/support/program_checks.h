#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/balance/balance_rules.h"
#include "core/shared/box.h"
#include "core/shared/form.h"
#include "core/shared/picture.h"
#include "core/shared/shell.h"

namespace menu {
class Form1;
}
namespace balance {
class Form2;
}
namespace blackboard {
class Form3;
}
namespace transposition {
class Form4;
}

// What any state of the program may look like, for tests that drive the whole program with
// random or long use, on any front-end. A check reads a screen's models and returns an empty
// text when they show a state the program allows, otherwise what is wrong with them.
//
// The checks read copies of the models, so that the tests of the checks can break a copy into
// a state the program never shows.
namespace reliability {

struct MenuState {
    core::Box Picture1;
};

using SlotPictures =
    std::array<std::array<core::Picture, balance::kSlotsPerGrid>, balance::pictures::kGridCount>;

struct BalanceState {
    std::int16_t keisan;
    std::int16_t hidari_kosu;
    std::int16_t migi_kosu;
    std::string msg;
    core::Picture drawing;  // what the balance box Picture1 shows
    SlotPictures fruit;     // Picture4 to Picture9, in the order of balance::Grid
    core::Box Picture14;
    core::Box Picture15;
    core::Box Picture16;
    core::Box Picture17;
};

struct BlackboardState {
    std::int16_t mondai;
    std::int16_t kaisu;
    std::int16_t houhou;
    std::string kazu;
    core::Box Picture1;
};

struct TranspositionState {
    std::int16_t reidai;
    std::vector<core::Box> Picture1;
    core::Box Picture2;
    std::vector<core::Box> Picture3;
    std::vector<core::Box> Picture4;
    core::Box Picture5;
};

MenuState stateOf(const menu::Form1& form);
BalanceState stateOf(const balance::Form2& form);
BlackboardState stateOf(const blackboard::Form3& form);
TranspositionState stateOf(const transposition::Form4& form);

std::string checkMenu(const MenuState& state);
std::string checkBalance(const BalanceState& state);
std::string checkBlackboard(const BlackboardState& state);
std::string checkTransposition(const TranspositionState& state);

// Which lesson a screen is; none for the menu.
std::optional<core::Lesson> lessonOf(const core::Form& form);

// The check of whichever screen this is, the menu or a lesson.
std::string checkScreen(const core::Form& form);

// A lesson screen as every visit must find it: nothing left from an earlier one.
std::string checkOpening(const core::Form& form);

}  // namespace reliability
