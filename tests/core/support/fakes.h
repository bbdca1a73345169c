#pragma once

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/shared/form.h"
#include "core/shared/services.h"
#include "core/shared/shell.h"
#include "core/shared/timed_phases.h"

namespace testsupport {

// A clock that stands still until something sleeps on it; a sleep moves it to the deadline at
// once. onSleep sees the models as they are just before time moves on.
class ManualClock final : public core::Clock {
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
class ScriptedRandom final : public core::Random {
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

// Measures as EmTextMetrics does, and writes down every text it was asked to measure.
class RecordingMetrics final : public core::TextMetrics {
  public:
    std::vector<std::string> measured;

    int advanceTwips(core::Text text, const core::FontSpec& font) override {
        measured.emplace_back(text);
        return em_.advanceTwips(text, font);
    }

  private:
    core::EmTextMetrics em_;
};

// Writes down what screens ask of the program around them.
class RecordingShell final : public core::Shell {
  public:
    std::vector<core::Lesson> visits;
    int unloads = 0;
    int ends = 0;

    void visit(core::Lesson lesson) override { visits.push_back(lesson); }
    void unload(core::Form&) override { ++unloads; }
    void endProgram() override { ++ends; }
};

// Plays a screen's pending phases on a manual clock as a front-end that may block does: shows
// the phase due, paints it, and sleeps until the player says the next one is due.
inline void settle(core::Form& form, ManualClock& clock, const std::function<void()>& paint = {}) {
    core::PhasePlayer player(form);
    if (!player.start(clock.monotonic())) {
        return;
    }
    if (paint) {
        paint();
    }
    while (const auto due = player.nextDue()) {
        clock.sleepUntil(*due);
        player.advance(clock.monotonic());
        if (paint) {
            paint();
        }
    }
}

}  // namespace testsupport
