#pragma once

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/shared/form.h"
#include "core/shared/layout.h"
#include "core/shared/services.h"
#include "core/shared/session.h"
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

// Where a test opens the screen under test: first, as the menu opens, or by a visit from a
// stand-in screen beneath, as a lesson opens, so that unloading it closes it without ending the
// program.
enum class Opened { First, Visited };

// Nobody looks at a stand-in: its one button may be anywhere.
inline constexpr core::FontSpec kStandInFont{core::Face::Gothic, 12, false};
inline constexpr std::array kStandInLayout{
    core::button("Command1", "", {0, 0, 900, 300}, kStandInFont, 0),
};
inline constexpr int kStandInButton = 0;

// A blank screen in the place of those the test is not about: the one beneath a visited screen,
// and each one that the screen under test visits. Its one button visits a lesson.
class StandIn final : public core::Form {
  public:
    explicit StandIn(core::Shell& shell) : core::Form("", core::kWhite, kStandInLayout, shell) {
        onClick("Command1", &StandIn::Command1_Click);
    }

  private:
    void Command1_Click() { shell().visit(core::Lesson::Balance); }
};

// The screen under test, opened by a session as the program opens it, so what the screen asks of
// the program shows in the session: a visit opens a stand-in above it and is written down,
// unloading closes the screen, the end ends the session. By default the screen is built from
// its shell; `make` opens it another way.
template <class Screen = core::Form>
class ScreenSession {
  public:
    using Make = std::function<std::unique_ptr<core::Form>(core::Shell& shell)>;

    explicit ScreenSession(Opened opened = Opened::First, Make make = {})
        : make_(make ? std::move(make) : defaultMake()),
          waiting_(opened == Opened::Visited),
          session_(factory()) {
        session_.start();
        if (waiting_) {
            session_.click(session_.idAt(0), kStandInButton, {});
        }
        id_ = session_.idAt(session_.levels() - 1);
    }
    ScreenSession(const ScreenSession&) = delete;
    ScreenSession& operator=(const ScreenSession&) = delete;

    core::Session& session() { return session_; }
    core::ScreenId id() const { return id_; }
    bool open() const { return session_.levelOf(id_).has_value(); }
    int level() const { return session_.levelOf(id_).value(); }
    // While it is open.
    Screen& screen() { return dynamic_cast<Screen&>(session_.screen(level())); }
    // A press of one of its buttons, passed on as a front-end passes it.
    core::Changes click(core::Text button, core::Clock::Ticks now = {}) {
        return session_.click(id_, screen().buttonIndex(button), now);
    }
    // The lessons the screen visited, in order.
    const std::vector<core::Lesson>& visits() const { return visits_; }

  private:
    static Make defaultMake() {
        if constexpr (std::is_constructible_v<Screen, core::Shell&>) {
            return [](core::Shell& shell) { return std::make_unique<Screen>(shell); };
        } else {
            return {};
        }
    }

    core::ScreenFactory factory() {
        return {
            .first = [this](core::Shell& shell) -> std::unique_ptr<core::Form> {
                if (waiting_) {
                    return std::make_unique<StandIn>(shell);
                }
                return make_(shell);
            },
            .visit = [this](core::Lesson lesson,
                            core::Shell& shell) -> std::unique_ptr<core::Form> {
                if (waiting_) {
                    waiting_ = false;
                    return make_(shell);
                }
                visits_.push_back(lesson);
                return std::make_unique<StandIn>(shell);
            },
        };
    }

    Make make_;
    bool waiting_;  // for the stand-in beneath to visit the screen under test
    std::vector<core::Lesson> visits_;
    core::Session session_;
    core::ScreenId id_ = 0;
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
