#pragma once

#include <optional>

#include "core/shared/form.h"
#include "core/shared/services.h"

namespace core {

// Plays a screen's pending phases by the monotonic clock, and says when the next one is due.
// The front-end calls advance() when that time has come, or from its frames, with the time it
// reads. The phase shown is always the one due at that time, so frames that come late or not at
// all (a background tab) neither delay the phases nor show them in a burst; the last phase is
// always shown before the phases end. Deadlines count from the start, so phase lengths do not
// drift. Phases that waiting input starts once the phases end are played in turn, from then on.
class PhasePlayer {
  public:
    explicit PhasePlayer(Form& form) : form_(form) {}

    // Starts the pending phases at `now`; false if there are none.
    bool start(Clock::Ticks now);
    // Shows the phase due at `now`, or ends the phases once the last one has had its time.
    // Returns true while phases are still playing, those that waiting input started included.
    bool advance(Clock::Ticks now);
    bool playing() const { return playing_; }
    int shownPhase() const { return shown_; }
    // When the phases being played started.
    Clock::Ticks startedAt() const { return start_; }
    // When the next phase is due, or the last one has had its time; none once nothing plays.
    std::optional<Clock::Ticks> nextDue() const;
    // When the phase shown was due, which a frame that came late shows after that time; none
    // once nothing plays.
    std::optional<Clock::Ticks> shownDue() const;

  private:
    std::optional<Clock::Ticks> dueOf(int phase) const;

    Form& form_;
    Clock::Ticks start_{};
    int shown_ = -1;
    bool playing_ = false;
};

}  // namespace core
