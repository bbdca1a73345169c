#!/usr/bin/env python3
"""Runs every benchmark of a build side by side and prints one table: figure, goal, value.

Usage: report.py BUILD_DIR   (run under a display: the start-up and timer figures need real windows)
"""
import datetime
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPETITIONS = "5"


def google_benchmark(binary):
    """Median of each benchmark of a Google Benchmark binary, by name."""
    out = subprocess.run(
        [binary, "--benchmark_format=json", f"--benchmark_repetitions={REPETITIONS}",
         "--benchmark_report_aggregates_only=true"],
        capture_output=True, text=True, check=True).stdout
    results = {}
    for entry in json.loads(out)["benchmarks"]:
        if entry.get("aggregate_name") == "median" or entry.get("run_type") == "iteration":
            results[entry["run_name"]] = entry
    return results


def as_ms(entry):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
    return entry["real_time"] * scale


def main():
    build = sys.argv[1]
    bench = os.path.join(build, "bench")
    rows = []

    start = json.loads(subprocess.run(
        [sys.executable, os.path.join(HERE, "first_frame.py"),
         os.path.join(bench, "app", "bench_first_frame_menu"),
         os.path.join(bench, "app", "bench_first_frame_bare")],
        capture_output=True, text=True, check=True).stdout)
    rows.append(("Menu: time to first frame, ratio to a bare Qt window", "≤ 1.3",
                 start["ratio"]["first_frame_ms"],
                 f'{start["ratio"]["first_frame_ms"]:.2f} ({start["menu"]["first_frame_ms"]:.0f} ms / '
                 f'{start["bare"]["first_frame_ms"]:.0f} ms)', 1.3))
    rows.append(("Menu: peak RSS, ratio to a bare Qt window", "≤ 1.3", start["ratio"]["peak_rss_kb"],
                 f'{start["ratio"]["peak_rss_kb"]:.2f} ({start["menu"]["peak_rss_kb"] / 1024:.1f} MiB / '
                 f'{start["bare"]["peak_rss_kb"] / 1024:.1f} MiB)', 1.3))

    presses = [
        ("Menu: one timer event, repaint included", "app/bench_menu", "BM_MenuTimerEvent"),
        ("Balance: a press that tilts the balance, repaint included", "balance/bench_balance",
         "BM_TiltingPress"),
        ("Blackboard: operation press on an empty board, repaint included",
         "blackboard/bench_blackboard", "BM_PressOnEmptyBoard"),
        ("Blackboard: operation press on a full board, repaint included",
         "blackboard/bench_blackboard", "BM_PressOnFullBoard"),
        ("Transposition: definition press, repaint included", "transposition/bench_transposition",
         "BM_DefinitionPress"),
    ]
    cache = {}
    for label, binary, name in presses:
        if binary not in cache:
            cache[binary] = google_benchmark(os.path.join(bench, binary))
        ms = as_ms(cache[binary][name])
        rows.append((label, "< 2 ms", ms, f"{ms:.3f} ms", 2.0))

    animation = subprocess.run(
        [os.path.join(bench, "balance", "bench_balance"), "--benchmark_filter=BM_SettlingAnimation",
         "--benchmark_format=json"], capture_output=True, text=True, check=True).stdout
    entry = json.loads(animation)["benchmarks"][0]
    share = entry["cpu_share_of_core_pct"]
    rows.append(("Balance animation: CPU share of one core", "< 5 %", share, f"{share:.2f} %", 5.0))
    error = entry["worst_phase_error_ms"]
    rows.append(("Balance animation: worst phase error", "< 5 ms", error, f"{error:.3f} ms", 5.0))

    timer = json.loads(subprocess.run(
        [os.path.join(bench, "app", "bench_timer_deviation"), "30"],
        capture_output=True, text=True, check=True).stdout)
    deviation = timer["worst_deviation_ms"]
    rows.append(("Menu timer: worst deviation from 2000 ms over 30 events", "< 10 ms", deviation,
                 f"{deviation:.3f} ms", 10.0))

    print(f"Measured {datetime.date.today().isoformat()} on {os.cpu_count()} cores, release build.\n")
    print("| Figure | Goal | Value | Met |")
    print("|---|---|---|---|")
    for label, goal, value, shown, limit in rows:
        met = value <= limit if goal.startswith("≤") else value < limit
        print(f"| {label} | {goal} | {shown} | {'yes' if met else 'no'} |")


if __name__ == "__main__":
    main()
