#pragma once

#include <memory>

#include "core/shared/form.h"
#include "core/shared/session.h"
#include "core/shared/shell.h"

namespace menu {

// The screens a front-end opens: the menu at start-up, and a new lesson screen for each visit.
std::unique_ptr<core::Form> makeMenu(core::Shell& shell);
std::unique_ptr<core::Form> makeLesson(core::Lesson lesson, core::Shell& shell);
// The same, for a session of the whole program.
core::ScreenFactory programScreens();

}  // namespace menu
