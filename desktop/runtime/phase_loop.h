#pragma once

#include <functional>

#include "core/shared/services.h"
#include "core/shared/session.h"

namespace rt {

// Plays the session's timed phases, and the phases that input waiting in the core starts in
// turn: it waits for each phase's time, has the session show it, and hands what that changed
// to paintNow, which paints it at once.
//
// With the system clock the thread waits for each phase's time in a local event loop, so that
// every window of the program repaints when it is uncovered, moved or resized. Only the window
// system's other events are handled there: its input and closes stay in its queue, and whatever
// else would run a handler of the program (input posted or sent from inside it, the ticks of the
// screens' timers) is held; all of it is handled in order once the phases are over. If the
// event loops are being left meanwhile, the rest of the phases play at once.
//
// Any other clock (a test's or a benchmark's) keeps time itself: the phases are slept on with
// it, one sleep per phase, and no event is handled until they are over.
void playPhases(core::Session& session, core::Clock& clock,
                const std::function<void(const core::Changes&)>& paintNow);

}  // namespace rt
