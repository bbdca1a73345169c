#pragma once

#include <functional>

#include "app/runtime/services.h"

namespace rt {

// Shows phase 0, 1, ... count - 1, each for `length` by the monotonic clock. The thread sleeps
// between changes instead of handling events: input waits in the queue until the last phase
// has run its time. Deadlines count from the start, so phase lengths do not drift.
void runTimedPhases(int count, Clock::Ticks length, const std::function<void(int phase)>& show);

}  // namespace rt
