#!/bin/sh
# What Orca says as a pupil works the page with it: Orca on its own Xvfb with the AT-SPI bus, the
# page in a headful Chromium, and each step's SPEECH OUTPUT lines from Orca's debug log. Not run by
# scripts/test: Orca takes seconds to settle after each step, and how long depends on the machine.
# Needs orca, speech-dispatcher, at-spi2-core and dbus-x11. Usage: hear.sh [OUT]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/dev/stdout}
work=$(mktemp -d)
display=:${TOUSHIKI_ORCA_DISPLAY:-73}
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
registry=$!
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
orca -u "$work" --debug-file "$work/orca.log" >/dev/null 2>&1 &
orca=$!
stop() {
  kill "$orca" "$registry" "$bus" "$DBUS_SESSION_BUS_PID" "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
sleep 5
TOUSHIKI_ORCA_LOG="$work/orca.log" node "$here/hear.mjs" >"$out"
