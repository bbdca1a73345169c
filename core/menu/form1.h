#pragma once

#include <array>

#include "core/shared/form.h"

namespace menu {

inline constexpr int kTimer1IntervalMs = 2000;

// The menu: title, the three lesson buttons, the end button and the sample equations.
class Form1 final : public core::Form {
  public:
    explicit Form1(core::Shell& shell);

  private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Timer1_Timer();

    core::Box& Picture1;
};

}  // namespace menu
