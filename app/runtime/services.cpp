/*
 * Holds the program-wide clock and random generator behind replaceable pointers. clock() and
 * random() return whichever is current, defaulting to a system clock and a fixed-series generator.
 * ServicesOverride swaps either in and restores the previous pair when destroyed.
 */
#include "app/runtime/services.h"

#include <QTime>
#include <thread>

namespace rt {

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
// 24 bits a value, as a single-precision generator gives: every product the screens form
// with it stays clear of the next whole number.
constexpr int kValueBits = 24;
constexpr double kValueScale = 16777216.0;  // 2^24

Clock*& currentClock() {
    static SystemClock system;
    // Function-local statics create the defaults on first use; returning the pointer by reference
    // lets ServicesOverride reassign it.
    static Clock* current = &system;
    return current;
}

Random*& currentRandom() {
    static SeriesRandom series;
    static Random* current = &series;
    return current;
}

}  // namespace

double SystemClock::secondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / kMillisecondsPerSecond;
}

Clock::Ticks SystemClock::monotonic() {
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::sleepUntil(Ticks deadline) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(deadline)));
}

double SeriesRandom::next() {
    // The top 24 of the 32 output bits are divided by 2^24, so the result lies in [0, 1); the
    // largest output gives 16777215/16777216.
    return static_cast<double>(engine_() >> (32 - kValueBits)) / kValueScale;
}

Clock& clock() {
    return *currentClock();
}
Random& random() {
    return *currentRandom();
}

ServicesOverride::ServicesOverride(Clock* clock, Random* random)
    : previousClock_(currentClock()), previousRandom_(currentRandom()) {
    if (clock != nullptr) {
        currentClock() = clock;
    }
    if (random != nullptr) {
        currentRandom() = random;
    }
}

ServicesOverride::~ServicesOverride() {
    // Each override restores the pointers it saw, so nested overrides must end in reverse order of
    // creation.
    currentClock() = previousClock_;
    currentRandom() = previousRandom_;
}

}  // namespace rt
