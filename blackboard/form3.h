/*
 * Declares the blackboard screen. Its button handlers and its state fields are public, and the
 * three private helpers hold the logic that the handlers share.
 */
#pragma once

#include <QString>
#include <cstdint>

#include "app/runtime/box.h"
#include "app/runtime/controls.h"
#include "app/runtime/screen.h"
#include "blackboard/answer_scripts.h"

// The blackboard: six posed equations solved one property of equality at a time.
class Form3 : public rt::Screen {
    Q_OBJECT

  public:
    Form3();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command16_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();

    // The posed problem, 1 to 6, or blackboard::kNoProblem after the erase button.
    std::int16_t mondai = 0;
    // Operation presses since the problem was posed, advanced by blackboard::countPress.
    std::int16_t kaisu = 0;
    // The operand's text, empty until an operand button is pressed, and kept across problems.
    QString kazu;
    // Route set by answer rows, back to 0 whenever a problem is posed.
    std::int16_t houhou = 0;

    rt::Button* Command2;
    rt::Button* Command3;
    rt::Button* Command4;
    rt::Button* Command5;
    rt::Button* Command6;
    rt::Button* Command16;
    rt::Box* Picture1;
    rt::Shape* Shape1;
    rt::Button* Command7;
    rt::Button* Command8;
    rt::Button* Command9;
    rt::Button* Command10;
    rt::Button* Command15;
    rt::Button* Command11;
    rt::Button* Command12;
    rt::Button* Command13;
    rt::Button* Command14;
    rt::Button* Command1;

  private:
    void pose(std::int16_t problem);
    void choose(std::size_t operand);
    void operate(blackboard::Operation operation);
};
