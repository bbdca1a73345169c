#pragma once

#include <algorithm>
#include <chrono>

#include "core/shared/services.h"

namespace bench {

// A clock that keeps its own time and leaps to each deadline it is asked to sleep until: timed
// phases play straight through. For putting a screen back into a known state between measured
// presses.
class LeapingClock final : public core::Clock {
  public:
    double secondsSinceMidnight() override { return system_.secondsSinceMidnight(); }
    Ticks monotonic() override { return now_; }
    void sleepUntil(Ticks deadline) override { now_ = std::max(now_, deadline); }

  private:
    core::SystemClock system_;
    Ticks now_{};
};

inline double milliseconds(std::chrono::steady_clock::duration t) {
    return std::chrono::duration<double, std::milli>(t).count();
}

}  // namespace bench
