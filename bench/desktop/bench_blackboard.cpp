#include <benchmark/benchmark.h>

#include "bench/support/windows.h"

// Each press is timed with the board painted afterwards; the board is set up again, untimed,
// before every press so that each one meets the same board.

// The posed line alone on the board; subtracting ２ writes the whole success block.
static void BM_PressOnEmptyBoard(benchmark::State& state) {
    bench::LessonWindow lesson(core::Lesson::Blackboard);
    lesson.press("Command8");  // ２
    for (auto _ : state) {
        state.PauseTiming();
        lesson.press("Command2");  // problem １
        state.ResumeTiming();
        lesson.press("Command12");  // subtract from both sides
    }
}
BENCHMARK(BM_PressOnEmptyBoard)->Unit(benchmark::kMicrosecond);

// Ten lines showing; another hint block goes on below them, where no line shows: the board's
// record is left as it was and nothing is repainted.
static void BM_PressOnFullBoard(benchmark::State& state) {
    bench::LessonWindow lesson(core::Lesson::Blackboard);
    lesson.press("Command10");  // ６
    for (auto _ : state) {
        state.PauseTiming();
        lesson.press("Command2");   // problem １
        lesson.press("Command11");  // add to both sides
        lesson.press("Command11");
        state.ResumeTiming();
        lesson.press("Command11");
    }
}
BENCHMARK(BM_PressOnFullBoard)->Unit(benchmark::kMicrosecond);

// A solved problem ５ fills the board; the next press clears it for the notice.
static void BM_NoticeOnFullBoard(benchmark::State& state) {
    bench::LessonWindow lesson(core::Lesson::Blackboard);
    for (auto _ : state) {
        state.PauseTiming();
        lesson.press("Command6");   // problem ５
        lesson.press("Command9");   // ４
        lesson.press("Command12");  // subtract from both sides
        lesson.press("Command8");   // ２
        lesson.press("Command14");  // divide both sides
        state.ResumeTiming();
        lesson.press("Command13");  // multiply both sides
    }
}
BENCHMARK(BM_NoticeOnFullBoard)->Unit(benchmark::kMicrosecond);
