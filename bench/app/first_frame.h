/*
 * Header-only probe that hooks one window's events. The first Paint schedules a report, and the
 * report ends the process, which also ends the run being measured.
 */
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

// Reports, once the watched window has painted its first frame, the time since the launcher
// wrote TOUSHIKI_BENCH_T0_NS (CLOCK_REALTIME nanoseconds) and the peak resident set size.
class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QWidget* window) : window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // A zero-delay timer lets the paint finish before the clock is read. reported_ stops
            // later paints from scheduling the report again.
            QTimer::singleShot(0, [] { report(); });
        }
        return false;
    }

private:
    static void report()
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const char* start = std::getenv("TOUSHIKI_BENCH_T0_NS");
        // If the variable is missing, t0 is 0 and the printed figure becomes the time since the
        // epoch rather than a start-up time.
        const long long t0 = start != nullptr ? std::atoll(start) : 0;
        const long long t1 = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("first_frame_ms %.3f peak_rss_kb %ld\n", (t1 - t0) / 1e6, usage.ru_maxrss);
        std::fflush(stdout);
        // _Exit skips destructors and atexit handlers, so the fflush above is what gets the line
        // out.
        std::_Exit(0);
    }

    QWidget* window_;
    bool reported_ = false;
};
