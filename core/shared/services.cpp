/*
 * Default services that the screens reach through clock(), random() and textMetrics(). Each call
 * dereferences one process-wide ServiceSet whose pointers start at function-local defaults. A
 * ServicesOverride swaps in the non-null pointers it is given and restores the whole previous set
 * when destroyed, so overlapping overrides must end in reverse order of their start.
 */
#include "core/shared/services.h"

#include <ctime>
#include <thread>

#include "core/shared/utf8.h"

namespace core {

namespace {

// 24 bits a value, as a single-precision generator gives: every product the screens form
// with it stays clear of the next whole number.
constexpr int kValueBits = 24;
constexpr double kValueScale = 16777216.0;  // 2^24
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

ServiceSet& current() {
    // The defaults and the set are built on the first use of any service.
    static SystemClock systemClock;
    static SeriesRandom series;
    static EmTextMetrics em;
    static ServiceSet set{&systemClock, &series, &em};
    return set;
}

// ASCII, control characters included, and the half-width katakana block count as half an em.
bool halfWidth(char32_t c) {
    constexpr char32_t kLastAscii = 0x7E;
    constexpr char32_t kFirstHalfWidthKana = 0xFF61;
    constexpr char32_t kLastHalfWidthKana = 0xFF9F;
    return c <= kLastAscii || (c >= kFirstHalfWidthKana && c <= kLastHalfWidthKana);
}

}  // namespace

double SystemClock::secondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    const std::tm local = *std::localtime(&whole);
    const auto fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole));
    // Whole seconds come from the local broken-down time, plus the sub-second remainder:
    // 13:05:07.25 gives 47107.25.
    return local.tm_hour * kSecondsPerHour + local.tm_min * kSecondsPerMinute + local.tm_sec +
           fraction.count();
}

Clock::Ticks SystemClock::monotonic() {
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::sleepUntil(Ticks deadline) {
    // Reads deadline as time since steady_clock's epoch, the same reference that monotonic() uses.
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(deadline)));
}

double SeriesRandom::next() {
    // Keeps the top 24 of the engine's 32 bits, so values run from 0 to 1 - 2^-24.
    return static_cast<double>(engine_() >> (32 - kValueBits)) / kValueScale;
}

int EmTextMetrics::advanceTwips(Text text, const FontSpec& font) {
    const int em = lineHeightTwips(font.points);
    int halves = 0;
    for (const char32_t c : codePoints(text)) {
        halves += halfWidth(c) ? 1 : 2;
    }
    // Multiplying before halving keeps odd half-ems from being cut one by one: at 24 points (em
    // 480 twips), "Aあ" counts 3 halves, and 3 × 480 / 2 = 720.
    return halves * em / 2;
}

Clock& clock() {
    return *current().clock;
}
Random& random() {
    return *current().random;
}
TextMetrics& textMetrics() {
    return *current().metrics;
}

// previous_ is copied before any change; a null field leaves that service as it is.
ServicesOverride::ServicesOverride(const ServiceSet& replacements) : previous_(current()) {
    ServiceSet& set = current();
    if (replacements.clock != nullptr) {
        set.clock = replacements.clock;
    }
    if (replacements.random != nullptr) {
        set.random = replacements.random;
    }
    if (replacements.metrics != nullptr) {
        set.metrics = replacements.metrics;
    }
}

ServicesOverride::~ServicesOverride() {
    current() = previous_;
}

}  // namespace core
