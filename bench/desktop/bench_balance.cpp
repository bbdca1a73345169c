#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "bench/support/clocks.h"
#include "bench/support/windows.h"
#include "core/balance/form2.h"

namespace {

// From the add mode's empty pans, presses that tilt the balance the other way each time, until
// the left pan holds nine fruit; the start button then empties both pans again.
constexpr std::array<core::Text, 9> kTiltingPresses{
    "Command3",   // left １: 1 : 0
    "Command13",  // right ２: 1 : 2
    "Command4",   // left ２: 3 : 2
    "Command13",  // 3 : 4
    "Command4",   // 5 : 4
    "Command13",  // 5 : 6
    "Command4",   // 7 : 6
    "Command13",  // 7 : 8
    "Command4",   // 9 : 8
};

}  // namespace

// A press that tilts the balance, with the repaint it causes: the slots of both pans, the
// balance drawing and the caption.
static void BM_TiltingPress(benchmark::State& state) {
    bench::HurryingClock clock;
    const core::ServicesOverride services({.clock = &clock});
    bench::LessonWindow lesson(core::Lesson::Balance);
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == kTiltingPresses.size()) {
            state.PauseTiming();
            lesson.press("Command2");
            next = 0;
            state.ResumeTiming();
        }
        lesson.press(kTiltingPresses[next++]);
    }
}
BENCHMARK(BM_TiltingPress)->Unit(benchmark::kMicrosecond);

// One real settling animation after a start button: ten phases of half a second. CPU time
// is the process's; the counters give the share of one core and each phase's error.
static void BM_SettlingAnimation(benchmark::State& state) {
    bench::RecordingClock clock;
    const core::ServicesOverride services({.clock = &clock});
    bench::LessonWindow lesson(core::Lesson::Balance);
    const double phaseMs = bench::milliseconds(balance::Form2::kSettlingPhaseLength);
    double worstErrorMs = 0;
    double sumErrorMs = 0;
    double cpuShare = 0;
    for (auto _ : state) {
        clock.forgetWakes();
        const core::Clock::Ticks start = clock.monotonic();
        const std::clock_t cpuStart = std::clock();
        lesson.press("Command2");
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        core::Clock::Ticks previous = start;
        for (const core::Clock::Ticks wake : clock.wakes()) {
            const double error = std::abs(bench::milliseconds(wake - previous) - phaseMs);
            worstErrorMs = std::max(worstErrorMs, error);
            sumErrorMs += error;
            previous = wake;
        }
        cpuShare = cpuMs / bench::milliseconds(previous - start);
    }
    const auto phases = static_cast<double>(clock.wakes().size());
    state.counters["phases"] = phases;
    state.counters["worst_phase_error_ms"] = worstErrorMs;
    state.counters["mean_phase_error_ms"] = phases > 0 ? sumErrorMs / phases : 0;
    state.counters["cpu_share_of_core_pct"] = 100.0 * cpuShare;
}
BENCHMARK(BM_SettlingAnimation)->Iterations(1)->Unit(benchmark::kMillisecond);
