#!/usr/bin/env python3
"""Time to the first painted frame and peak RSS of the menu beside a bare Qt window.

Runs both programs alternately under the current DISPLAY and prints the medians and ratios
as JSON on stdout.
"""
import json
import os
import statistics
import subprocess
import sys
import time

RUNS = 9


def measure(binary):
    env = dict(os.environ, TOUSHIKI_BENCH_T0_NS=str(time.time_ns()))
    out = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=60).stdout
    fields = out.split()
    return float(fields[fields.index("first_frame_ms") + 1]), int(fields[fields.index("peak_rss_kb") + 1])


def main():
    menu, bare = sys.argv[1], sys.argv[2]
    samples = {"menu": [], "bare": []}
    for _ in range(RUNS):
        samples["menu"].append(measure(menu))
        samples["bare"].append(measure(bare))
    result = {}
    for name, runs in samples.items():
        result[name] = {
            "first_frame_ms": statistics.median(r[0] for r in runs),
            "peak_rss_kb": statistics.median(r[1] for r in runs),
        }
    result["ratio"] = {
        key: result["menu"][key] / result["bare"][key] for key in ("first_frame_ms", "peak_rss_kb")
    }
    json.dump(result, sys.stdout, indent=1)


if __name__ == "__main__":
    main()
