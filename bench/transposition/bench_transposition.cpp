#include <benchmark/benchmark.h>

#include <QApplication>

#include "transposition/form4.h"

// The definition press: the heaviest of the screen, with every box it writes painted.
static void BM_DefinitionPress(benchmark::State& state)
{
    Form4 screen;
    screen.show();
    QApplication::processEvents();
    screen.Command2_Click();
    screen.Command7_Click();
    for (auto _ : state) {
        screen.Command8_Click();
        screen.repaint();
    }
}
BENCHMARK(BM_DefinitionPress)->Unit(benchmark::kMicrosecond);
