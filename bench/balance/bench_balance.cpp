#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "app/runtime/services.h"
#include "balance/form2.h"

namespace {

using Ticks = rt::Clock::Ticks;

// The system clock, noting when each sleep of the animation really ends.
class RecordingClock final : public rt::Clock {
  public:
    std::vector<Ticks> wakes;

    double secondsSinceMidnight() override { return system_.secondsSinceMidnight(); }
    Ticks monotonic() override { return system_.monotonic(); }
    void sleepUntil(Ticks deadline) override {
        system_.sleepUntil(deadline);
        wakes.push_back(system_.monotonic());
    }

  private:
    rt::SystemClock system_;
};

double milliseconds(Ticks t) {
    return std::chrono::duration<double, std::milli>(t).count();
}

}  // namespace

// A press that tilts the balance, with the repaint it causes. Presses alternate between the
// two pans so that every one of them changes the drawing.
static void BM_TiltingPress(benchmark::State& state) {
    Form2 form;
    form.show();
    QApplication::processEvents();
    bool left = true;
    for (auto _ : state) {
        form.hidari_kosu = 0;
        form.migi_kosu = 0;
        (left ? form.Command3 : form.Command12)->click();
        QApplication::processEvents();
        left = !left;
    }
}
BENCHMARK(BM_TiltingPress)->Unit(benchmark::kMicrosecond);

// One real settling animation after a start button: ten phases of half a second. CPU time
// is the process's; the counters give the share of one core and each phase's error.
static void BM_SettlingAnimation(benchmark::State& state) {
    RecordingClock clock;
    rt::ServicesOverride services(&clock, nullptr);
    Form2 form;
    form.show();
    QApplication::processEvents();
    double worstErrorMs = 0;
    double sumErrorMs = 0;
    double cpuShare = 0;
    for (auto _ : state) {
        clock.wakes.clear();
        const Ticks start = clock.monotonic();
        const std::clock_t cpuStart = std::clock();
        form.Command2->click();
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        Ticks previous = start;
        for (Ticks wake : clock.wakes) {
            const double error =
                std::abs(milliseconds(wake - previous) - milliseconds(Form2::kSettlingPhaseLength));
            worstErrorMs = std::max(worstErrorMs, error);
            sumErrorMs += error;
            previous = wake;
        }
        cpuShare = cpuMs / milliseconds(previous - start);
    }
    state.counters["phases"] = static_cast<double>(clock.wakes.size());
    state.counters["worst_phase_error_ms"] = worstErrorMs;
    state.counters["mean_phase_error_ms"] = sumErrorMs / static_cast<double>(clock.wakes.size());
    state.counters["cpu_share_of_core_pct"] = 100.0 * cpuShare;
}
BENCHMARK(BM_SettlingAnimation)->Iterations(1)->Unit(benchmark::kMillisecond);
