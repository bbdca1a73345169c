#pragma once

#include <chrono>
#include <vector>

#include "core/shared/services.h"

namespace bench {

// The system clock, noting when each sleep of timed phases really ends.
class RecordingClock final : public core::Clock {
  public:
    double secondsSinceMidnight() override { return system_.secondsSinceMidnight(); }
    Ticks monotonic() override { return system_.monotonic(); }
    void sleepUntil(Ticks deadline) override {
        system_.sleepUntil(deadline);
        wakes_.push_back(system_.monotonic());
    }

    const std::vector<Ticks>& wakes() const { return wakes_; }
    void forgetWakes() { wakes_.clear(); }

  private:
    core::SystemClock system_;
    std::vector<Ticks> wakes_;
};

// The system clock that never waits: timed phases play straight through. For putting a screen
// back into a known state between measured presses.
class HurryingClock final : public core::Clock {
  public:
    double secondsSinceMidnight() override { return system_.secondsSinceMidnight(); }
    Ticks monotonic() override { return system_.monotonic(); }
    void sleepUntil(Ticks) override {}

  private:
    core::SystemClock system_;
};

inline double milliseconds(core::Clock::Ticks t) {
    return std::chrono::duration<double, std::milli>(t).count();
}

}  // namespace bench
