#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "bench/support/windows.h"
#include "desktop/program.h"

// One menu timer event: the box cleared, five draws, the equation printed and painted. The
// benchmark fires the timer itself, through its timeout signal as the event loop would.
static void BM_MenuTimerEvent(benchmark::State& state) {
    desktop::Program program;
    QTimer* timer = program.menu().timers().front();
    timer->stop();
    bench::showAndWait(program.menu());
    const auto fire = [timer] { return QMetaObject::invokeMethod(timer, "timeout"); };
    if (!fire()) {
        state.SkipWithError("the menu timer's timeout cannot be fired");
        return;
    }
    for (auto _ : state) {
        fire();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MenuTimerEvent)->Unit(benchmark::kMicrosecond);
