#include <benchmark/benchmark.h>

#include <QApplication>

#include "blackboard/form3.h"

// Each press is timed with the board painted afterwards; the board is set up again, untimed,
// before every press so that each one meets the same board.

// The posed line alone on the board; subtracting ２ writes the whole success block.
static void BM_PressOnEmptyBoard(benchmark::State& state) {
    Form3 form;
    form.show();
    QApplication::processEvents();
    form.Command8_Click();
    for (auto _ : state) {
        state.PauseTiming();
        form.Command2_Click();
        form.Picture1->showNow();
        state.ResumeTiming();
        form.Command12_Click();
        form.Picture1->showNow();
    }
}
BENCHMARK(BM_PressOnEmptyBoard)->Unit(benchmark::kMicrosecond);

// Ten lines showing; another hint block goes on below them and the full board is repainted.
static void BM_PressOnFullBoard(benchmark::State& state) {
    Form3 form;
    form.show();
    QApplication::processEvents();
    form.Command10_Click();
    for (auto _ : state) {
        state.PauseTiming();
        form.Command2_Click();
        form.Command11_Click();
        form.Command11_Click();
        form.Picture1->showNow();
        state.ResumeTiming();
        form.Command11_Click();
        form.Picture1->showNow();
    }
}
BENCHMARK(BM_PressOnFullBoard)->Unit(benchmark::kMicrosecond);

// A solved problem 5 fills the board; the next press clears it for the notice.
static void BM_NoticeOnFullBoard(benchmark::State& state) {
    Form3 form;
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        form.Command6_Click();
        form.Command9_Click();
        form.Command12_Click();
        form.Command8_Click();
        form.Command14_Click();
        form.Picture1->showNow();
        state.ResumeTiming();
        form.Command13_Click();
        form.Picture1->showNow();
    }
}
BENCHMARK(BM_NoticeOnFullBoard)->Unit(benchmark::kMicrosecond);
