#include "core/blackboard/form3.h"

#include <array>

namespace blackboard {

namespace {
constexpr std::array kLayout{
    core::button("Command1", "メニューに戻る", {9360, 1080, 2055, 495},
                 {core::Face::Gothic, 14.25, true}, 0),
};
}  // namespace

Form3::Form3(core::Shell& shell)
    : core::Form("等式の性質を使って", core::fromColourValue(0x00FFC0C0), kLayout, shell) {
    onClick("Command1", &Form3::Command1_Click);
}

void Form3::Command1_Click() {
    shell().unload(*this);
}

}  // namespace blackboard
