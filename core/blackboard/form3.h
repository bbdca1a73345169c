#pragma once

#include "core/shared/form.h"

namespace blackboard {

// Placeholder until the screen moves into the core.
class Form3 final : public core::Form {
  public:
    explicit Form3(core::Shell& shell);

  private:
    void Command1_Click();
};

}  // namespace blackboard
