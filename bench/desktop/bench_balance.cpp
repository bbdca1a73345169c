#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

#include "bench/support/clocks.h"
#include "bench/support/windows.h"
#include "core/balance/form2.h"
#include "desktop/runtime/box_view.h"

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

using Time = std::chrono::steady_clock::time_point;

// When the balance box painted a new state of its record: a phase's drawing on the display.
class PhasePaints final : public QObject {
  public:
    explicit PhasePaints(const rt::BoxView& box)
        : box_(box), paintedRevision_(box.model().revision()) {
        box.container()->installEventFilter(this);
    }

    const std::vector<Time>& times() const { return times_; }
    void forget() { times_.clear(); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && box_.model().revision() != paintedRevision_) {
            paintedRevision_ = box_.model().revision();
            times_.push_back(std::chrono::steady_clock::now());
        }
        return false;
    }

  private:
    const rt::BoxView& box_;
    std::uint64_t paintedRevision_;
    std::vector<Time> times_;
};

}  // namespace

// A press that tilts the balance, with the repaint it causes: the slots of both pans, the
// balance drawing and the caption.
static void BM_TiltingPress(benchmark::State& state) {
    bench::LeapingClock clock;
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

// One real settling animation after a start button, played with the program's own clock: ten
// phases of half a second. A phase ends when the balance box paints the next one, the last when
// the press returns; the first counts from the press, so the handler's own time counts against
// it. CPU time is the process's; the counters give the share of one core and each phase's error.
static void BM_SettlingAnimation(benchmark::State& state) {
    bench::LessonWindow lesson(core::Lesson::Balance);
    PhasePaints paints(*lesson.window().boxView("Picture1"));
    const double phaseMs = bench::milliseconds(balance::Form2::kSettlingPhaseLength);
    double worstErrorMs = 0;
    double sumErrorMs = 0;
    double cpuShare = 0;
    std::size_t phases = 0;
    for (auto _ : state) {
        paints.forget();
        const Time start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        lesson.window().button("Command2")->click();
        const Time end = std::chrono::steady_clock::now();
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        QApplication::processEvents();
        const std::vector<Time>& shown = paints.times();
        phases = shown.size();
        Time previous = start;
        for (std::size_t i = 1; i <= shown.size(); ++i) {
            const Time next = i < shown.size() ? shown[i] : end;
            const double error = std::abs(bench::milliseconds(next - previous) - phaseMs);
            worstErrorMs = std::max(worstErrorMs, error);
            sumErrorMs += error;
            previous = next;
        }
        cpuShare = cpuMs / bench::milliseconds(end - start);
    }
    state.counters["phases"] = static_cast<double>(phases);
    state.counters["worst_phase_error_ms"] = worstErrorMs;
    state.counters["mean_phase_error_ms"] =
        phases > 0 ? sumErrorMs / static_cast<double>(phases * state.iterations()) : 0;
    state.counters["cpu_share_of_core_pct"] = 100.0 * cpuShare;
}
BENCHMARK(BM_SettlingAnimation)->Iterations(1)->Unit(benchmark::kMillisecond);
