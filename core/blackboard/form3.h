#pragma once

#include <cstddef>
#include <cstdint>

#include "core/blackboard/answer_scripts.h"
#include "core/shared/form.h"
#include "core/shared/text.h"

namespace blackboard {

// The blackboard: six posed equations solved one property of equality at a time.
class Form3 final : public core::Form {
  public:
    explicit Form3(core::Shell& shell);

    // The problem on the board, 1 to 6, or kNoProblem.
    std::int16_t mondaiValue() const { return mondai; }
    // Operation presses since the problem was posed.
    std::int16_t kaisuValue() const { return kaisu; }
    // The chosen operand; empty until an operand button is pressed.
    core::Text kazuValue() const { return kazu; }
    // The route a successful first step of problem 5 or 6 chose: 1, 2, or 0 for none.
    std::int16_t houhouValue() const { return houhou; }

  private:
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

    void pose(std::int16_t problem);
    void choose(std::size_t operand);
    void operate(Operation operation);

    core::Box& Picture1;

    std::int16_t mondai = kNoProblem;
    std::int16_t kaisu = 0;
    core::Text kazu;
    std::int16_t houhou = 0;
};

}  // namespace blackboard
