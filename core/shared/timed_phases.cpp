/*
 * Plays a form's pending phases against a start time. Each advance works out from the elapsed time
 * which phase is due and shows only that one. At the end it shows the last phase, ends the phases
 * and starts again on any the form still has pending.
 */
#include "core/shared/timed_phases.h"

namespace core {

bool PhasePlayer::start(Clock::Ticks now) {
    if (!form_.pendingPhases()) {
        playing_ = false;
        return false;
    }
    start_ = now;
    shown_ = -1;
    playing_ = true;
    return advance(now);
}

std::optional<Clock::Ticks> PhasePlayer::dueOf(int phase) const {
    const auto& script = form_.pendingPhases();
    if (!playing_ || !script) {
        return std::nullopt;
    }
    // Deadlines count from start_: with a start of 1000, a length of 250 and phase 3, the due time
    // is 1750.
    return start_ + Clock::Ticks(script->length) * phase;
}

std::optional<Clock::Ticks> PhasePlayer::nextDue() const {
    return dueOf(shown_ + 1);
}

std::optional<Clock::Ticks> PhasePlayer::shownDue() const {
    return dueOf(shown_);
}

bool PhasePlayer::advance(Clock::Ticks now) {
    if (!playing_) {
        return false;
    }
    const auto& script = form_.pendingPhases();
    if (!script) {
        playing_ = false;
        return false;
    }
    const Clock::Ticks length = script->length;
    const auto elapsed = now - start_;
    // A length that is not positive counts every phase as due at once, so the phases end on the
    // first advance.
    const auto due = length.count() > 0 ? static_cast<long long>(elapsed / length) : script->count;
    if (due >= script->count) {
        // Frames that came late still leave the last phase's models behind it.
        if (shown_ != script->count - 1) {
            form_.showPhase(script->count - 1);
        }
        form_.endPhases();
        return start(now);
    }
    const int phase = due < 0 ? 0 : static_cast<int>(due);
    if (phase != shown_) {
        form_.showPhase(phase);
        shown_ = phase;
    }
    return true;
}

}  // namespace core
