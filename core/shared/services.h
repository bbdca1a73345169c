#pragma once

#include <chrono>
#include <cstdint>
#include <random>

#include "core/shared/font.h"
#include "core/shared/text.h"

namespace core {

// Time as the screens see it. Tests put their own clock in its place.
class Clock {
  public:
    using Ticks = std::chrono::nanoseconds;

    virtual ~Clock() = default;
    // Seconds since local midnight, with fractions.
    virtual double secondsSinceMidnight() = 0;
    // A steady reading for timing waits; unaffected by midnight or clock changes.
    virtual Ticks monotonic() = 0;
    // Blocks the thread without using the CPU until monotonic() reaches deadline. Only
    // front-ends that may block call it.
    virtual void sleepUntil(Ticks deadline) = 0;
};

// Uniform numbers in [0, 1). Never seeded by the program: every run draws the same series.
class Random {
  public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

// How far printed text moves the print position: the front-end measures with the faces it
// draws with.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual int advanceTwips(Text text, const FontSpec& font) = 0;
};

class SystemClock final : public Clock {
  public:
    double secondsSinceMidnight() override;
    Ticks monotonic() override;
    void sleepUntil(Ticks deadline) override;
};

// Mersenne twister in its standard starting state; the value is built from the raw 32-bit
// outputs so that every compiler and library gives the same series.
class SeriesRandom final : public Random {
  public:
    double next() override;

  private:
    std::mt19937 engine_;
};

// Full-width characters one em wide, ASCII and half-width katakana half an em: a stand-in
// until a front-end installs its own measure, and the measure tests reason with.
class EmTextMetrics final : public TextMetrics {
  public:
    int advanceTwips(Text text, const FontSpec& font) override;
};

Clock& clock();
Random& random();
TextMetrics& textMetrics();

struct ServiceSet {
    Clock* clock = nullptr;
    Random* random = nullptr;
    TextMetrics* metrics = nullptr;
};

// Replaces the services it names for its lifetime: a front-end at start-up, tests and
// benchmarks around their work.
class ServicesOverride {
  public:
    explicit ServicesOverride(const ServiceSet& replacements);
    ~ServicesOverride();
    ServicesOverride(const ServicesOverride&) = delete;
    ServicesOverride& operator=(const ServicesOverride&) = delete;

  private:
    ServiceSet previous_;
};

}  // namespace core
