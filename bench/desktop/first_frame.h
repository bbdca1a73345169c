/*
 * Measures start-up of one window: the probe filters that window's events, and at its first paint
 * it schedules a report for the next turn of the event loop. The report prints the time since the
 * launcher's timestamp and the peak resident set size, then ends the process. The probe must be
 * built before the window is shown, or the first paint can pass unseen.
 */
#pragma once

#include <sys/resource.h>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

// Reports, once the watched window has painted its first frame, the time since the launcher
// wrote TOUSHIKI_BENCH_T0_NS (system clock, nanoseconds since the epoch) and the peak resident
// set size.
class FirstFrameProbe : public QObject {
  public:
    explicit FirstFrameProbe(QWidget* window) : window_(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // A zero-delay single shot lets the paint that triggered it finish before the report
            // runs, and the flag keeps later paints from scheduling a second report.
            QTimer::singleShot(0, [] { report(); });
        }
        // Returning false lets the window handle every event, including the paint, as it would
        // without the probe.
        return false;
    }

  private:
    static void report() {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        const char* start = std::getenv("TOUSHIKI_BENCH_T0_NS");
        // With the variable unset, t0 is 0 and the printed time counts from the epoch.
        const long long t0 = start != nullptr ? std::atoll(start) : 0;
        const double elapsedMs = std::chrono::duration<double, std::milli>(
                                     std::chrono::nanoseconds(static_cast<long long>(now) - t0))
                                     .count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("first_frame_ms %.3f peak_rss_kb %ld\n", elapsedMs, usage.ru_maxrss);
        std::fflush(stdout);
        // The output is flushed just above because _Exit ends the process without running
        // destructors or leaving the event loop.
        std::_Exit(0);
    }

    QWidget* window_;
    bool reported_ = false;
};
