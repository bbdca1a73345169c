#pragma once

#include <functional>

#include "core/shared/form.h"
#include "core/shared/services.h"

namespace rt {

// Plays a screen's pending phases, and the phases that input waiting in the core starts in
// turn, painting each at once with paintNow.
//
// With the system clock the thread waits for each phase's deadline in a local event loop, so
// that every window of the program repaints when it is uncovered, moved or resized. Only the
// window system's other events are handled there: its input and closes stay in its queue, and
// whatever else would run a handler of the program (input posted or sent from inside it, the
// ticks of the screens' timers) is held; all of it is handled in order once the phases are
// over. If the event loops are being left meanwhile, the rest of the phases play at once.
//
// Any other clock (a test's or a benchmark's) keeps time itself: the phases are slept on with
// it, one sleep per phase, and no event is handled until they are over.
void playPhases(core::Form& form, core::Clock& clock, const std::function<void()>& paintNow);

}  // namespace rt
