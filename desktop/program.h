#pragma once

#include <memory>

#include "core/shared/form.h"
#include "core/shared/services.h"
#include "core/shared/shell.h"
#include "desktop/runtime/fonts.h"
#include "desktop/runtime/form_window.h"

namespace desktop {

// The whole program on the desktop: the menu's window, open from start to end, and a new
// modal window for each lesson visit. Closing the menu ends the program.
class Program final : public core::Shell {
  public:
    Program();
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    rt::FormWindow& menu() { return *menuWindow_; }

    void visit(core::Lesson lesson) override;
    void unload(core::Form& screen) override;
    void endProgram() override;

  private:
    rt::QtTextMetrics metrics_;
    core::ServicesOverride services_;
    std::unique_ptr<core::Form> menuForm_;
    std::unique_ptr<rt::FormWindow> menuWindow_;
};

}  // namespace desktop
