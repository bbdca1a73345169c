#include "desktop/runtime/phase_loop.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <optional>

#include "desktop/runtime/held_input.h"

namespace rt {

namespace {

using Ticks = core::Clock::Ticks;

// The event loop's timers count whole milliseconds and wake a little late: the loop hands over
// this much before a deadline, and the clock sleeps the rest to the deadline itself.
constexpr std::chrono::milliseconds kHandOverEarly{2};

// Handles the window system's events other than input until shortly before the clock reaches
// deadline. False if the event loops are being left, which ends this one early.
bool waitInEventLoop(core::Clock& clock, Ticks deadline) {
    const Ticks left = deadline - kHandOverEarly - clock.monotonic();
    if (left <= Ticks::zero()) {
        return true;
    }
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    bool woken = false;
    QObject::connect(&wake, &QTimer::timeout, &loop, [&] {
        woken = true;
        loop.quit();
    });
    wake.start(std::chrono::floor<std::chrono::milliseconds>(left));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return woken;
}

}  // namespace

void playPhases(core::Session& session, core::Clock& clock,
                const std::function<void(const core::Changes&)>& paintNow) {
    const bool inEventLoop = dynamic_cast<core::SystemClock*>(&clock) != nullptr;
    std::optional<HeldInput> held;
    if (inEventLoop) {
        held.emplace();
    }
    bool waiting = true;
    while (const auto deadline = session.nextDue()) {
        if (waiting && inEventLoop) {
            waiting = waitInEventLoop(clock, *deadline);
        }
        if (waiting) {
            clock.sleepUntil(*deadline);
        }
        paintNow(session.advance(waiting ? clock.monotonic() : *deadline));
    }
    if (inEventLoop) {
        held.reset();
        // The window system's input waited in its queue: have it read on the next pass even if
        // nothing new arrives.
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            dispatcher->wakeUp();
        }
    }
}

}  // namespace rt
