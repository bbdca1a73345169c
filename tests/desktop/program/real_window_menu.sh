#!/usr/bin/env bash
# The real program in a real window: the menu opens with its client size and its end button
# ends the process with status 0.
set -u
binary=$1
fail() { echo "FAIL: $*" >&2; kill "$pid" 2>/dev/null; exit 1; }

# A machine without the Japanese faces still runs the program with what it has. Its font cache
# goes into the test's build folder, where ctest runs it.
FONTCONFIG_FILE="$(dirname "$0")/fonts-without-japanese.conf" XDG_CACHE_HOME="$PWD/cache" \
  "$binary" & pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^等式の性質メニュー$' >/dev/null ||
  fail "no menu without Japanese fonts"
sleep 2.5  # one sample equation drawn with whatever face there is
kill -0 "$pid" 2>/dev/null || fail "ended without Japanese fonts"
kill "$pid"; wait "$pid" 2>/dev/null

"$binary" & pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^等式の性質メニュー$' | head -n1)
[ -n "$wid" ] || fail "no window titled 等式の性質メニュー"
size=$(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
[ "$size" = "792x573" ] || fail "client area is $size, not 792x573"

# Centre of 終　了 す る: twips (120 + 4455/2, 6120 + 735/2) at 15 twips a pixel.
sleep 0.5
xdotool mousemove --window "$wid" 156 432 click 1
for _ in $(seq 1 20); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "still running a second after the end button"
wait "$pid"; rc=$?
[ "$rc" = 0 ] || fail "exit status $rc"
echo "PASS: menu window 792x573, end button exits with 0"
