#pragma once

#include <functional>
#include <string>

#include "core/shared/form.h"

// Every lesson driven through its routes, for tests that check what every state of a lesson
// shows: each route is a new visit of the lesson, pressed button by button.
namespace testsupport {

// Called after every press of every route, once its phases have played, with the screen and
// the presses that led there.
using ScreenSeen = std::function<void(const core::Form& screen, const std::string& where)>;

// Each mode from its start, every pair of counts the pans can reach, the read-out at each, and
// every number button pressed from there: the successes and the refusals.
void walkBalanceRoutes(const ScreenSeen& seen);

// Every problem with every operand and operation for the first two steps and a third step after
// them; each operation before any operand, before any problem and after the board is cleared.
void walkBlackboardRoutes(const ScreenSeen& seen);

// Each example with its steps in every order, and the steps before any example.
void walkTranspositionRoutes(const ScreenSeen& seen);

// All three.
void walkLessonRoutes(const ScreenSeen& seen);

}  // namespace testsupport
