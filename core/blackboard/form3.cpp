/*
 * Builds the blackboard lesson screen from a fixed layout and binds each button to a handler.
 * Problem buttons go through pose, operand buttons through choose and operation buttons through
 * operate. All three share the fields mondai, kaisu, kazu and houhou. pose resets the count and
 * the route; operate advances the count, asks chooseRow for the row that fits the current state
 * and writes it onto Picture1.
 */
#include "core/blackboard/form3.h"

#include <array>

#include "core/blackboard/board_writer.h"
#include "core/shared/colour.h"

namespace blackboard {

namespace {

using core::Face;

constexpr core::Rgb kWindowBack = core::fromColourValue(0x00C0FFFF);
constexpr core::Rgb kBoardBack = core::fromColourValue(0x00008000);
constexpr core::Rgb kBoardFore = core::fromColourValue(0x00FFFFFF);
constexpr core::Rgb kFrameFill = core::fromColourValue(0x00FF8080);
constexpr core::Rgb kFrameBorder = core::fromColourValue(0x00FF0000);
constexpr int kFrameBorderWidth = 3;

constexpr core::FontSpec kButtonFont{Face::Gothic, 14.25, true};
constexpr core::FontSpec kOperandFont{Face::Gothic, 20.25, true};
constexpr core::FontSpec kBoardFont{Face::Gothic, 24, false};

// The board is the screen's one message.
constexpr int kBoardMessage = 0;

// Positions in kOperands, in button order, used by choose as indexes.
constexpr std::size_t kOperandChi = 0;
constexpr std::size_t kOperandTwo = 1;
constexpr std::size_t kOperandFour = 2;
constexpr std::size_t kOperandSix = 3;

// Problem numbers passed to pose; each must lie in 1 to 6, since problemLine indexes with problem
// - 1.
constexpr std::int16_t kProblem1 = 1;
constexpr std::int16_t kProblem2 = 2;
constexpr std::int16_t kProblem3 = 3;
constexpr std::int16_t kProblem4 = 4;
constexpr std::int16_t kProblem5 = 5;
constexpr std::int16_t kProblem6 = 6;

// clang-format off
constexpr std::array kLayout{
    core::button("Command2", "問題１", {720, 240, 1575, 495}, kButtonFont, 1),
    core::button("Command3", "問題２", {2280, 240, 1575, 495}, kButtonFont, 2),
    core::button("Command4", "問題３", {3840, 240, 1575, 495}, kButtonFont, 3),
    core::button("Command5", "問題４", {5400, 240, 1575, 495}, kButtonFont, 4),
    core::button("Command6", "問題５", {6960, 240, 1575, 495}, kButtonFont, 5),
    core::button("Command16", "問題６", {8520, 240, 1575, 495}, kButtonFont, 16),
    core::announcedMessage(core::box("Picture1", {360, 1080, 10695, 5055}, kBoardFont, kBoardBack, kBoardFore, core::Border::Sunken, 6), kBoardMessage),
    core::shape("Shape1", {480, 6240, 10935, 1815}, core::ShapeKind::RoundedRectangle, kFrameFill, kFrameBorder, kFrameBorderWidth),
    core::button("Command7", "χ", {600, 6480, 2055, 615}, kOperandFont, 7),
    core::button("Command8", "２", {2640, 6480, 2055, 615}, kOperandFont, 8),
    core::button("Command9", "４", {4680, 6480, 2055, 615}, kOperandFont, 9),
    core::button("Command10", "６", {6720, 6480, 2055, 615}, kOperandFont, 10),
    core::button("Command15", "黒板を消す", {9120, 6480, 2175, 495}, kButtonFont, 15),
    core::button("Command11", "両辺にたす", {600, 7200, 2055, 615}, kButtonFont, 11),
    core::button("Command12", "両辺からひく", {2640, 7200, 2055, 615}, kButtonFont, 12),
    core::button("Command13", "両辺にかける", {4680, 7200, 2055, 615}, kButtonFont, 13),
    core::button("Command14", "両辺をわる", {6720, 7200, 2055, 615}, kButtonFont, 14),
    core::button("Command1", "メニューに戻る", {9120, 7320, 2175, 495}, kButtonFont, 0),
};
// clang-format on

// The arrow keys move the focus within each of these, left to right.
constexpr std::array<core::Text, 4> kOperandKeys{"Command7", "Command8", "Command9", "Command10"};
constexpr std::array<core::Text, 4> kOperationKeys{"Command11", "Command12", "Command13",
                                                   "Command14"};

}  // namespace

// Picture1 is bound to the layout's box named Picture1, which kLayout contains, before any handler
// is registered.
Form3::Form3(core::Shell& shell)
    : core::Form("等式の性質を使って", kWindowBack, kLayout, shell),
      Picture1(boxNamed("Picture1")) {
    onClick("Command1", &Form3::Command1_Click);
    onClick("Command2", &Form3::Command2_Click);
    onClick("Command3", &Form3::Command3_Click);
    onClick("Command4", &Form3::Command4_Click);
    onClick("Command5", &Form3::Command5_Click);
    onClick("Command6", &Form3::Command6_Click);
    onClick("Command16", &Form3::Command16_Click);
    onClick("Command7", &Form3::Command7_Click);
    onClick("Command8", &Form3::Command8_Click);
    onClick("Command9", &Form3::Command9_Click);
    onClick("Command10", &Form3::Command10_Click);
    onClick("Command11", &Form3::Command11_Click);
    onClick("Command12", &Form3::Command12_Click);
    onClick("Command13", &Form3::Command13_Click);
    onClick("Command14", &Form3::Command14_Click);
    onClick("Command15", &Form3::Command15_Click);
    addKeypad(kOperandKeys);
    addKeypad(kOperationKeys);
}

void Form3::Command1_Click() {
    shell().unload(*this);
}

void Form3::Command2_Click() {
    pose(kProblem1);
}
void Form3::Command3_Click() {
    pose(kProblem2);
}
void Form3::Command4_Click() {
    pose(kProblem3);
}
void Form3::Command5_Click() {
    pose(kProblem4);
}
void Form3::Command6_Click() {
    pose(kProblem5);
}
void Form3::Command16_Click() {
    pose(kProblem6);
}

void Form3::Command7_Click() {
    choose(kOperandChi);
}
void Form3::Command8_Click() {
    choose(kOperandTwo);
}
void Form3::Command9_Click() {
    choose(kOperandFour);
}
void Form3::Command10_Click() {
    choose(kOperandSix);
}

void Form3::Command11_Click() {
    operate(Operation::Add);
}
void Form3::Command12_Click() {
    operate(Operation::Subtract);
}
void Form3::Command13_Click() {
    operate(Operation::Multiply);
}
void Form3::Command14_Click() {
    operate(Operation::Divide);
}

// Clears the board and forgets the problem but keeps kaisu, houhou and kazu. Any operation press
// then matches a problem-0 row and shows the notice until a problem is posed again.
void Form3::Command15_Click() {
    mondai = kNoProblem;
    Picture1.cls();
}

// kazu is left as chosen, so an operand picked before posing still applies to the first press.
void Form3::pose(std::int16_t problem) {
    mondai = problem;
    kaisu = 0;
    // A route left over from an earlier problem must not steer this problem's second step.
    houhou = 0;
    writeProblem(Picture1, problem);
}

// The operand index must be below kOperandCount; the stored text is both what rows compare and
// what the board prints.
void Form3::choose(std::size_t operand) {
    kazu = kOperands[operand];
}

// The count is advanced before the lookup, so the first press after pose is step 1. On problem 5,
// an Add press as step 1 writes a hint and chooses no route. A second press then meets a
// nothing-written row, and a third clears the board with the notice.
void Form3::operate(Operation operation) {
    kaisu = countPress(kaisu);
    const ScriptRow& row = chooseRow(operation, {mondai, kaisu, houhou, kazu});
    switch (row.outcome) {
        case Outcome::Answer:
            writeAnswerBlock(Picture1, operation, row.block, kazu);
            // Only answer rows that carry a route change houhou, and only after the block is
            // written.
            if (row.chosenRoute != kRouteUnchanged) {
                houhou = row.chosenRoute;
            }
            break;
        case Outcome::NoProblemNotice:
            writeNoProblemNotice(Picture1);
            break;
        // The press is still counted, because kaisu has already moved on.
        case Outcome::NothingWritten:
            break;
    }
}

}  // namespace blackboard
