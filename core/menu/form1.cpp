/*
 * Builds the menu screen: the title, three buttons that ask the shell to visit a lesson, an end
 * button, and a box where sample equations appear. A timer redraws that box with one random sample
 * every kTimer1IntervalMs milliseconds.
 */
#include "core/menu/form1.h"

#include "core/menu/sample_equations.h"

namespace menu {

namespace {

using core::Face;

constexpr core::Rgb kWindowBack = core::fromColourValue(0x00FFC0C0);
constexpr core::Rgb kTitleBack = core::fromColourValue(0x00FF8080);
constexpr core::Rgb kTitleText = core::fromColourValue(0x00800000);
constexpr core::FontSpec kTitleFont{Face::RoundGothic, 48, true};
constexpr core::FontSpec kButtonFont{Face::Gothic, 20.25, false};
constexpr core::FontSpec kEndButtonFont{Face::Gothic, 21.75, false};
// Picture1 names no face of its own; each timer event sets its size and bold.
constexpr core::FontSpec kSampleBoxFont{Face::Default, 9, false};

// clang-format off
constexpr std::array kLayout{
    core::label("Label1", "等式の性質を考えよう", {1080, 240, 9975, 1095}, kTitleFont, kTitleBack, kTitleText, true),
    core::button("Command1", "等式の性質を考える", {120, 1800, 4455, 735}, kButtonFont, 0),
    core::button("Command2", "等式の性質を使って計算", {120, 3240, 4455, 735}, kButtonFont, 1),
    core::button("Command4", "移項の意味", {120, 4680, 4335, 735}, kButtonFont, 5),
    core::button("Command3", "終　了 す る", {120, 6120, 4455, 735}, kEndButtonFont, 2),
    core::box("Picture1", {3120, 1680, 8655, 6855}, kSampleBoxFont, kWindowBack, core::kBlack, core::Border::None, 3),
};
// clang-format on

}  // namespace

Form1::Form1(core::Shell& shell)
    : core::Form("等式の性質メニュー", kWindowBack, kLayout, shell),
      Picture1(boxNamed("Picture1")) {
    onClick("Command1", &Form1::Command1_Click);
    onClick("Command2", &Form1::Command2_Click);
    onClick("Command3", &Form1::Command3_Click);
    onClick("Command4", &Form1::Command4_Click);
    onTimer("Timer1", kTimer1IntervalMs, &Form1::Timer1_Timer);
}

void Form1::Command1_Click() {
    shell().visit(core::Lesson::Balance);
}
void Form1::Command2_Click() {
    shell().visit(core::Lesson::Blackboard);
}
void Form1::Command4_Click() {
    shell().visit(core::Lesson::Transposition);
}
// Asks the shell to end the program, where the blackboard's return button only unloads its own
// form.
void Form1::Command3_Click() {
    shell().endProgram();
}

// Clears first so that only one sample is visible at a time. One random value, passed through
// drawSample, decides the position, colour, size and equation.
void Form1::Timer1_Timer() {
    Picture1.cls();
    const SampleDraw draw = drawSample(core::random());
    // Position, colour, size and bold are all set before the single print, so the text uses this
    // event's settings.
    Picture1.setPrintPosition(draw.x, draw.y);
    Picture1.setColourIndex(draw.colour);
    Picture1.setFontSize(draw.size);
    Picture1.setBold(true);
    Picture1.print(sampleEquation(draw.choice));
}

}  // namespace menu
