#pragma once

#include <functional>

#include "core/shared/form.h"
#include "core/shared/services.h"

namespace core {

// Plays a screen's pending phases on a front-end that may block: shows each phase, paints it at
// once, and sleeps until the next one is due. Deadlines count from the start, so phase lengths
// do not drift. Input arriving meanwhile waits in the front-end's queue. Phases that the
// waiting input starts in turn are played too.
void playPhasesBlocking(Form& form, Clock& clock, const std::function<void()>& paintNow);

// Plays a screen's pending phases without ever blocking: the front-end calls advance() from
// its frames with the monotonic time. The phase shown is always the one due at that time, so
// frames that come late or not at all (a background tab) neither delay the phases nor show
// them in a burst; the last phase is always shown before the phases end.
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

  private:
    Form& form_;
    Clock::Ticks start_{};
    int shown_ = -1;
    bool playing_ = false;
};

}  // namespace core
