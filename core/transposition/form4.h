#pragma once

#include "core/shared/form.h"

namespace transposition {

// Placeholder until the screen moves into the core.
class Form4 final : public core::Form {
  public:
    explicit Form4(core::Shell& shell);

  private:
    void Command1_Click();
};

}  // namespace transposition
