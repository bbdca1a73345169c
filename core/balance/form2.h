#pragma once

#include "core/shared/form.h"

namespace balance {

// Placeholder until the screen moves into the core.
class Form2 final : public core::Form {
  public:
    explicit Form2(core::Shell& shell);

  private:
    void Command1_Click();
};

}  // namespace balance
