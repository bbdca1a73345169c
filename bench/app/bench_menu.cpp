#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/menu/form1.h"

// One menu timer event: the box cleared, five draws, the equation printed and painted.
static void BM_MenuTimerEvent(benchmark::State& state)
{
    Form1 menu;
    menu.show();
    QApplication::processEvents();
    for (auto _ : state) {
        menu.Timer1_Timer();
        menu.Picture1->showNow();
    }
}
BENCHMARK(BM_MenuTimerEvent)->Unit(benchmark::kMicrosecond);
