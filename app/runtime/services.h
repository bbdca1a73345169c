#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace rt {

// Time as the screens see it. Tests put their own clock in its place.
class Clock {
  public:
    using Ticks = std::chrono::nanoseconds;

    virtual ~Clock() = default;
    // Seconds since local midnight, with fractions.
    virtual double secondsSinceMidnight() = 0;
    // A steady reading for timing waits; unaffected by midnight or clock changes.
    virtual Ticks monotonic() = 0;
    // Blocks the thread without using the CPU until monotonic() reaches deadline.
    virtual void sleepUntil(Ticks deadline) = 0;
};

// Uniform numbers in [0, 1). Never seeded by the program: every run draws the same series.
class Random {
  public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

class SystemClock final : public Clock {
  public:
    double secondsSinceMidnight() override;
    Ticks monotonic() override;
    void sleepUntil(Ticks deadline) override;
};

// Mersenne twister in its standard starting state; the value is built from the raw
// 32-bit outputs so that every compiler and library gives the same series.
class SeriesRandom final : public Random {
  public:
    double next() override;

  private:
    std::mt19937 engine_;
};

Clock& clock();
Random& random();

// Replaces the clock and the generator for its lifetime (tests and benchmarks).
class ServicesOverride {
  public:
    ServicesOverride(Clock* clock, Random* random);
    ~ServicesOverride();
    ServicesOverride(const ServicesOverride&) = delete;
    ServicesOverride& operator=(const ServicesOverride&) = delete;

  private:
    Clock* previousClock_;
    Random* previousRandom_;
};

}  // namespace rt
