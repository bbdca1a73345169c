#include <benchmark/benchmark.h>

#include "bench/support/windows.h"

// The definition press: the heaviest of the screen, with every box it writes painted.
static void BM_DefinitionPress(benchmark::State& state) {
    bench::LessonWindow lesson(core::Lesson::Transposition);
    lesson.press("Command2");  // example 1
    lesson.press("Command7");  // the collected equation
    for (auto _ : state) {
        lesson.press("Command8");
    }
}
BENCHMARK(BM_DefinitionPress)->Unit(benchmark::kMicrosecond);
