#!/usr/bin/env bash
# Without any display the program says so on one line and exits with status 2, no core dump.
set -u
binary=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" 2>&1 >/dev/null); rc=$?
[ "$rc" = 2 ] || { echo "FAIL: exit status $rc"; exit 1; }
[ "$(printf '%s\n' "$err" | grep -c .)" = 1 ] || { echo "FAIL: expected one line, got: $err"; exit 1; }
# A display that cannot be reached ends the same way instead of aborting.
err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:999 "$binary" 2>&1 >/dev/null); rc=$?
[ "$rc" = 2 ] || { echo "FAIL: unreachable display gave exit status $rc: $err"; exit 1; }
echo "PASS: no display reported with status 2"
