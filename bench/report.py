#!/usr/bin/env python3
"""Runs the benchmarks of a build and prints one table: figure, goal, value, met.

Usage: report.py BUILD_DIR   (run under a display: the start-up and timer figures need real windows;
the browser rows read the web preset's build beside BUILD_DIR, or TOUSHIKI_WEB_BUILD)

Each edition adds its rows through one function in SECTIONS that takes the build folder and
returns Row values.
"""
import datetime
import json
import os
import subprocess
import sys
from dataclasses import dataclass

HERE = os.path.dirname(os.path.abspath(__file__))
REPETITIONS = "5"
PRESS_LIMIT_MS = 2.0
START_RATIO_LIMIT = 1.3
ANIMATION_CPU_LIMIT_PCT = 5.0
PHASE_ERROR_LIMIT_MS = 5.0
TIMER_EVENTS = 30
TIMER_DEVIATION_LIMIT_MS = 10.0


@dataclass
class Row:
    """One line of the table. A goal that starts with "≤" allows the limit itself, and one that
    starts with "≥" asks for the limit or more."""
    label: str
    goal: str
    value: float
    shown: str
    limit: float

    def met(self):
        if self.goal.startswith("≥"):
            return self.value >= self.limit
        return self.value <= self.limit if self.goal.startswith("≤") else self.value < self.limit


def run(command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def google_benchmark(binary, *arguments):
    return json.loads(run([binary, "--benchmark_format=json", *arguments]))["benchmarks"]


def medians(binary):
    """The median of each benchmark of a Google Benchmark binary over its repetitions, by name."""
    entries = google_benchmark(binary, f"--benchmark_repetitions={REPETITIONS}",
                               "--benchmark_report_aggregates_only=true")
    return {e["run_name"]: e for e in entries if e.get("aggregate_name") == "median"}


def single_run(binary, name):
    """The one run of a benchmark with a fixed number of iterations, counters included."""
    return google_benchmark(binary, f"--benchmark_filter=^{name}(/|$)")[0]


def as_ms(entry):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
    return entry["real_time"] * scale


def press_row(label, ms):
    return Row(label, f"< {PRESS_LIMIT_MS:g} ms", ms, f"{ms:.3f} ms", PRESS_LIMIT_MS)


def desktop_rows(build):
    bench = os.path.join(build, "bench", "desktop")
    rows = []

    start = json.loads(run([sys.executable, os.path.join(HERE, "desktop", "first_frame.py"),
                            os.path.join(bench, "bench_first_frame_menu"),
                            os.path.join(bench, "bench_first_frame_bare")]))
    ratio, menu, bare = start["ratio"], start["menu"], start["bare"]
    rows.append(Row("Menu: time to first frame, ratio to a bare Qt window",
                    f"≤ {START_RATIO_LIMIT:g}", ratio["first_frame_ms"],
                    f'{ratio["first_frame_ms"]:.2f} ({menu["first_frame_ms"]:.0f} ms / '
                    f'{bare["first_frame_ms"]:.0f} ms)', START_RATIO_LIMIT))
    rows.append(Row("Menu: peak RSS, ratio to a bare Qt window", f"≤ {START_RATIO_LIMIT:g}",
                    ratio["peak_rss_kb"],
                    f'{ratio["peak_rss_kb"]:.2f} ({menu["peak_rss_kb"] / 1024:.1f} MiB / '
                    f'{bare["peak_rss_kb"] / 1024:.1f} MiB)', START_RATIO_LIMIT))

    presses = [
        ("Menu: one timer event, repaint included", "bench_menu", "BM_MenuTimerEvent"),
        ("Balance: a press that tilts the balance, repaint included", "bench_balance",
         "BM_TiltingPress"),
        ("Blackboard: operation press on an empty board, repaint included", "bench_blackboard",
         "BM_PressOnEmptyBoard"),
        ("Blackboard: operation press on a full board, repaint included", "bench_blackboard",
         "BM_PressOnFullBoard"),
        ("Transposition: definition press, repaint included", "bench_transposition",
         "BM_DefinitionPress"),
    ]
    cache = {}
    for label, binary, name in presses:
        if binary not in cache:
            cache[binary] = medians(os.path.join(bench, binary))
        rows.append(press_row(label, as_ms(cache[binary][name])))

    animation = single_run(os.path.join(bench, "bench_balance"), "BM_SettlingAnimation")
    share = animation["cpu_share_of_core_pct"]
    rows.append(Row("Balance animation: CPU share of one core", f"< {ANIMATION_CPU_LIMIT_PCT:g} %",
                    share, f"{share:.2f} %", ANIMATION_CPU_LIMIT_PCT))
    error = animation["worst_phase_error_ms"]
    rows.append(Row("Balance animation: worst phase error", f"< {PHASE_ERROR_LIMIT_MS:g} ms",
                    error, f"{error:.3f} ms", PHASE_ERROR_LIMIT_MS))

    timer = json.loads(run([os.path.join(bench, "bench_timer_deviation"), str(TIMER_EVENTS)]))
    deviation = timer["worst_deviation_ms"]
    rows.append(Row(f"Menu timer: worst deviation from 2000 ms over {TIMER_EVENTS} events",
                    f"< {TIMER_DEVIATION_LIMIT_MS:g} ms", deviation, f"{deviation:.3f} ms",
                    TIMER_DEVIATION_LIMIT_MS))
    return rows


KIB = 1024
MIB = 1024 * 1024
WEB_SIZE_LIMIT_KIB = 512
WEB_GZIP_LIMIT_KIB = 192
WEB_START_LIMIT_MS = 300.0
WEB_LONG_TASK_MS = 50.0
WEB_FRAME_MS = 16.7
WEB_PHASE_ERROR_LIMIT_MS = 10.0
WEB_MEMORY_LIMIT_MIB = 16
# Lighthouse calls a performance score of 90 good, and 200 ms of Total Blocking Time the line
# for it.
LIGHTHOUSE_SCORE_GOAL = 90
LIGHTHOUSE_TBT_LIMIT_MS = 200.0


def web_rows(build):
    """The browser edition, from the web preset's build beside the given one (build/web)."""
    web = os.environ.get("TOUSHIKI_WEB_BUILD",
                         os.path.join(os.path.dirname(os.path.abspath(build)), "web"))
    result = json.loads(run(["node", os.path.join(HERE, "web", "bench.mjs"), web]))
    size, start, memory = result["size"], result["start"], result["memory"]
    kib, gzip_kib = size["bytes"] / KIB, size["gzip_bytes"] / KIB
    rows = [
        Row("Browser: size of toushiki.html", f"≤ {WEB_SIZE_LIMIT_KIB} KiB", kib,
            f"{kib:.0f} KiB", WEB_SIZE_LIMIT_KIB),
        Row("Browser: size of toushiki.html, gzip", f"≤ {WEB_GZIP_LIMIT_KIB} KiB", gzip_kib,
            f"{gzip_kib:.0f} KiB", WEB_GZIP_LIMIT_KIB),
        Row("Browser: navigation to the menu's first paint (an empty page's beside it)",
            f"< {WEB_START_LIMIT_MS:g} ms", start["program_ms"],
            f'{start["program_ms"]:.0f} ms ({start["empty_ms"]:.0f} ms)', WEB_START_LIMIT_MS),
    ]
    task = result["start_task"]
    rows.append(Row("Browser: longest main-thread task from navigation to the first press painted "
                    "(median; spread)", f"< {WEB_LONG_TASK_MS:g} ms", task["median_ms"],
                    f'{task["median_ms"]:.1f} ms; {task["min_ms"]:.1f} to {task["max_ms"]:.1f} ms '
                    f'over {task["runs"]} loads', WEB_LONG_TASK_MS))
    for label, key in [("a balance press that tilts it", "press_balance"),
                       ("a blackboard operation press", "press_blackboard"),
                       ("the same with the support panel open and furigana on",
                        "press_blackboard_support")]:
        press = result[key]
        rows.append(Row(f"Browser: press to painted, {label} (median; worst)",
                        f"< {WEB_FRAME_MS:g} ms", press["median_ms"],
                        f'{press["median_ms"]:.1f} ms; {press["worst_ms"]:.1f} ms', WEB_FRAME_MS))
    error = result["phase"]["worst_ms"]
    rows.append(Row("Browser: balance animation, worst phase error",
                    f"< {WEB_PHASE_ERROR_LIMIT_MS:g} ms", error, f"{error:.1f} ms",
                    WEB_PHASE_ERROR_LIMIT_MS))
    total = memory["total"] / MIB
    rows.append(Row("Browser: page memory, JS heap plus wasm memory",
                    f"≤ {WEB_MEMORY_LIMIT_MIB} MiB", total,
                    f'{total:.1f} MiB ({memory["heap"] / MIB:.1f} + {memory["wasm"] / MIB:.1f})',
                    WEB_MEMORY_LIMIT_MIB))
    audit = json.loads(run(["node", os.path.join(HERE, "web", "lighthouse.mjs"), web]))
    for profile in ["mobile", "desktop"]:
        figures = audit[profile]
        runs = ", ".join(str(score) for score in figures["scores"])
        rows.append(Row(f"Browser: Lighthouse 12.2.3 {profile} performance (median; runs)",
                        f"≥ {LIGHTHOUSE_SCORE_GOAL}", figures["score"],
                        f'{figures["score"]} ({runs})', LIGHTHOUSE_SCORE_GOAL))
        blocking = ", ".join(f"{ms:.0f}" for ms in figures["tbt_runs_ms"])
        rows.append(Row(f"Browser: Lighthouse 12.2.3 {profile} Total Blocking Time (median; runs)",
                        f"< {LIGHTHOUSE_TBT_LIMIT_MS:g} ms", figures["tbt_ms"],
                        f'{figures["tbt_ms"]:.0f} ms ({blocking} ms)', LIGHTHOUSE_TBT_LIMIT_MS))
    return rows


SECTIONS = [desktop_rows, web_rows]


def main():
    build = sys.argv[1]
    rows = [row for section in SECTIONS for row in section(build)]
    print(f"Measured {datetime.date.today().isoformat()} on {os.cpu_count()} cores, release build.\n")
    print("| Figure | Goal | Value | Met |")
    print("|---|---|---|---|")
    for row in rows:
        print(f"| {row.label} | {row.goal} | {row.shown} | {'yes' if row.met() else 'no'} |")


if __name__ == "__main__":
    main()
