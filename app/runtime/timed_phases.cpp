/*
 * Runs a number of timed phases on the calling thread, sleeping between them.
 */
#include "app/runtime/timed_phases.h"

namespace rt {

void runTimedPhases(int count, Clock::Ticks length, const std::function<void(int phase)>& show) {
    Clock& time = clock();
    const Clock::Ticks start = time.monotonic();
    for (int phase = 0; phase < count; ++phase) {
        show(phase);
        time.sleepUntil(start + length * (phase + 1));
    }
}

}  // namespace rt
