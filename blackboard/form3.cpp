/*
 * Builds the blackboard screen and routes its buttons through three steps: a problem button poses
 * a problem and writes it, an operand button records the number to use, and an operation button
 * looks up a script row for the current problem, press count, route and operand. That row decides
 * whether an answer block, a notice or nothing is written. The four state fields are read by the
 * lookup and updated only by pose, choose, operate and the erase button. Nothing reaches the board
 * between posing and an operation press.
 */
#include "blackboard/form3.h"

#include "app/runtime/colour.h"
#include "blackboard/board_writer.h"

namespace {

using blackboard::Operation;

// The colours all come from rt::fromColourValue.
constexpr QRgb kWindowBack = rt::fromColourValue(0x00C0FFFF);
constexpr QRgb kBoardBack = rt::fromColourValue(0x00008000);
constexpr QRgb kBoardFore = rt::fromColourValue(0x00FFFFFF);
constexpr QRgb kFrameFill = rt::fromColourValue(0x00FF8080);
constexpr QRgb kFrameBorder = rt::fromColourValue(0x00FF0000);
constexpr int kFrameBorderWidth = 3;

constexpr double kButtonPoints = 14.25;
constexpr double kOperandPoints = 20.25;
constexpr double kBoardPoints = 24;

// Indices into blackboard::kOperands, in the order of the operand buttons Command7 to Command10.
constexpr std::size_t kOperandChi = 0;
constexpr std::size_t kOperandTwo = 1;
constexpr std::size_t kOperandFour = 2;
constexpr std::size_t kOperandSix = 3;

}  // namespace

Form3::Form3() : rt::Screen(QStringLiteral("等式の性質を使って"), kWindowBack) {
    const rt::FontSpec buttonFont{rt::Face::Gothic, kButtonPoints, true};
    const rt::FontSpec operandFont{rt::Face::Gothic, kOperandPoints, true};

    Command2 = new rt::Button(this, QStringLiteral("問題１"), {720, 240, 1575, 495}, buttonFont);
    Command3 = new rt::Button(this, QStringLiteral("問題２"), {2280, 240, 1575, 495}, buttonFont);
    Command4 = new rt::Button(this, QStringLiteral("問題３"), {3840, 240, 1575, 495}, buttonFont);
    Command5 = new rt::Button(this, QStringLiteral("問題４"), {5400, 240, 1575, 495}, buttonFont);
    Command6 = new rt::Button(this, QStringLiteral("問題５"), {6960, 240, 1575, 495}, buttonFont);
    Command16 = new rt::Button(this, QStringLiteral("問題６"), {8520, 240, 1575, 495}, buttonFont);
    Picture1 = new rt::Box(
        this, {360, 1080, 10695, 5055},
        {kBoardBack, kBoardFore, rt::Border::Sunken, {rt::Face::Gothic, kBoardPoints, false}});
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Shape1 = new rt::Shape(
        this, {480, 6240, 10935, 1815},
        {rt::ShapeKind::RoundedRectangle, kFrameFill, kFrameBorder, kFrameBorderWidth});
    Command7 = new rt::Button(this, QStringLiteral("χ"), {600, 6480, 2055, 615}, operandFont);
    Command8 = new rt::Button(this, QStringLiteral("２"), {2640, 6480, 2055, 615}, operandFont);
    Command9 = new rt::Button(this, QStringLiteral("４"), {4680, 6480, 2055, 615}, operandFont);
    Command10 = new rt::Button(this, QStringLiteral("６"), {6720, 6480, 2055, 615}, operandFont);
    Command15 =
        new rt::Button(this, QStringLiteral("黒板を消す"), {9120, 6480, 2175, 495}, buttonFont);
    Command11 =
        new rt::Button(this, QStringLiteral("両辺にたす"), {600, 7200, 2055, 615}, buttonFont);
    Command12 =
        new rt::Button(this, QStringLiteral("両辺からひく"), {2640, 7200, 2055, 615}, buttonFont);
    Command13 =
        new rt::Button(this, QStringLiteral("両辺にかける"), {4680, 7200, 2055, 615}, buttonFont);
    Command14 =
        new rt::Button(this, QStringLiteral("両辺をわる"), {6720, 7200, 2055, 615}, buttonFont);
    Command1 =
        new rt::Button(this, QStringLiteral("メニューに戻る"), {9120, 7320, 2175, 495}, buttonFont);

    // Buttons and the board lie above the frame whatever their place in the layout.
    rt::stackTopFirst({Command2, Command3, Command4, Command5, Command6, Command16, Picture1,
                       Command7, Command8, Command9, Command10, Command15, Command11, Command12,
                       Command13, Command14, Command1, Shape1});
    // Tab order differs from the stacking order: it starts at the return button, and Command16
    // comes last, after the erase button.
    rt::setTabOrder({Command1, Command2, Command3, Command4, Command5, Command6, Picture1, Command7,
                     Command8, Command9, Command10, Command11, Command12, Command13, Command14,
                     Command15, Command16});
    // The return button holds the focus when the screen opens.
    setFocusAtOpen(Command1);

    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form3::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form3::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form3::Command6_Click);
    connect(Command16, &QPushButton::clicked, this, &Form3::Command16_Click);
    connect(Command7, &QPushButton::clicked, this, &Form3::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form3::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form3::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &Form3::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &Form3::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &Form3::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &Form3::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &Form3::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &Form3::Command15_Click);
}

// The return button leaves the screen through unload.
void Form3::Command1_Click() {
    unload();
}

// Each problem button poses its own number, 1 to 6; Command16 poses the sixth.
void Form3::Command2_Click() {
    pose(1);
}
void Form3::Command3_Click() {
    pose(2);
}
void Form3::Command4_Click() {
    pose(3);
}
void Form3::Command5_Click() {
    pose(4);
}
void Form3::Command6_Click() {
    pose(5);
}
void Form3::Command16_Click() {
    pose(6);
}

// Operand buttons only record the operand's text; the board is unchanged until an operation is
// pressed.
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

// Erasing drops the problem, so the next operation is looked up with kNoProblem, but the press
// count, the route and the chosen operand are kept.
void Form3::Command15_Click() {
    mondai = blackboard::kNoProblem;
    Picture1->cls();
}

// Posing resets the press count and the route, but keeps the operand chosen before. writeProblem
// clears the board before it writes.
void Form3::pose(std::int16_t problem) {
    mondai = problem;
    kaisu = 0;
    // A route left over from an earlier problem must not steer this problem's second step.
    houhou = 0;
    blackboard::writeProblem(*Picture1, problem);
}

// The index must lie within blackboard::kOperands; the buttons pass only the four constants above.
void Form3::choose(std::size_t operand) {
    kazu = blackboard::kOperands[operand].toString();
}

// The press is counted before the lookup, so the row sees this press included. The count has
// advanced even when the row writes nothing.
void Form3::operate(Operation operation) {
    kaisu = blackboard::countPress(kaisu);
    // The lookup context is given in the order problem, press count, route, operand.
    const blackboard::ScriptRow& row =
        blackboard::chooseRow(operation, {mondai, kaisu, houhou, kazu});
    switch (row.outcome) {
        case blackboard::Outcome::Answer:
            blackboard::writeAnswerBlock(*Picture1, operation, row.block, kazu);
            // Only answer rows can change the route, and kRouteUnchanged keeps the one already
            // set.
            if (row.chosenRoute != blackboard::kRouteUnchanged) {
                houhou = row.chosenRoute;
            }
            break;
        case blackboard::Outcome::NoProblemNotice:
            blackboard::writeNoProblemNotice(*Picture1);
            break;
        // The board and the route stay as they were, though the press count has already moved on.
        case blackboard::Outcome::NothingWritten:
            break;
    }
}
