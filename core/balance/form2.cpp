#include "core/balance/form2.h"

#include <array>

namespace balance {

namespace {
constexpr std::array kLayout{
    core::button("Command1", "メニューに戻る", {9360, 1080, 2055, 495},
                 {core::Face::Gothic, 14.25, true}, 0),
};
}  // namespace

Form2::Form2(core::Shell& shell)
    : core::Form("両辺加減乗除する", core::fromColourValue(0x00FFC0C0), kLayout, shell) {
    onClick("Command1", &Form2::Command1_Click);
}

void Form2::Command1_Click() {
    shell().unload(*this);
}

}  // namespace balance
