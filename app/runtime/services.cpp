#include "app/runtime/services.h"

#include <QTime>
#include <thread>

namespace rt {

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr int kHighBits = 27;  // 53-bit mantissa from two 32-bit draws
constexpr int kLowBits = 26;
constexpr double kMantissaScale = 9007199254740992.0;  // 2^53

Clock*& currentClock()
{
    static SystemClock system;
    static Clock* current = &system;
    return current;
}

Random*& currentRandom()
{
    static SeriesRandom series;
    static Random* current = &series;
    return current;
}

}  // namespace

double SystemClock::secondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / kMillisecondsPerSecond;
}

Clock::Ticks SystemClock::monotonic()
{
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::sleepUntil(Ticks deadline)
{
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(deadline)));
}

double SeriesRandom::next()
{
    const std::uint64_t high = engine_() >> (32 - kHighBits);
    const std::uint64_t low = engine_() >> (32 - kLowBits);
    return static_cast<double>((high << kLowBits) | low) / kMantissaScale;
}

Clock& clock() { return *currentClock(); }
Random& random() { return *currentRandom(); }

ServicesOverride::ServicesOverride(Clock* clock, Random* random)
    : previousClock_(currentClock()), previousRandom_(currentRandom())
{
    if (clock != nullptr) {
        currentClock() = clock;
    }
    if (random != nullptr) {
        currentRandom() = random;
    }
}

ServicesOverride::~ServicesOverride()
{
    currentClock() = previousClock_;
    currentRandom() = previousRandom_;
}

}  // namespace rt
