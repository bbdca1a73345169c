#include "core/transposition/form4.h"

#include <array>

namespace transposition {

namespace {
constexpr std::array kLayout{
    core::button("Command1", "メニューに戻る", {9360, 1080, 2055, 495},
                 {core::Face::Gothic, 14.25, true}, 0),
};
}  // namespace

Form4::Form4(core::Shell& shell)
    : core::Form("移項の意味", core::fromColourValue(0x00FFC0C0), kLayout, shell) {
    onClick("Command1", &Form4::Command1_Click);
}

void Form4::Command1_Click() {
    shell().unload(*this);
}

}  // namespace transposition
