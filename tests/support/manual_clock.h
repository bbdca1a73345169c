#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "app/runtime/services.h"

namespace testsupport {

// A clock that stands still until something sleeps on it; a sleep moves it to the deadline
// at once. onSleep sees the screen as it is just before time moves on.
class ManualClock final : public rt::Clock {
  public:
    static constexpr double kSecondsPerDay = 86400.0;

    double startSeconds = 10 * 3600.0;  // ten in the morning
    Ticks now{};
    std::vector<Ticks> sleeps;
    std::function<void(Ticks deadline)> onSleep;

    double secondsSinceMidnight() override {
        return std::fmod(startSeconds + std::chrono::duration<double>(now).count(), kSecondsPerDay);
    }
    Ticks monotonic() override { return now; }
    void sleepUntil(Ticks deadline) override {
        sleeps.push_back(deadline);
        if (onSleep) {
            onSleep(deadline);
        }
        if (deadline > now) {
            now = deadline;
        }
    }
};

// Hands out the listed values in turn, then repeats the last one.
class ScriptedRandom final : public rt::Random {
  public:
    explicit ScriptedRandom(std::vector<double> values = {}) : values_(std::move(values)) {}
    void push(double value) { values_.push_back(value); }
    double next() override {
        ++draws;
        if (values_.empty()) {
            return 0.0;
        }
        const double value = values_[next_ < values_.size() ? next_ : values_.size() - 1];
        ++next_;
        return value;
    }
    int draws = 0;

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace testsupport
