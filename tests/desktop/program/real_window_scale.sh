#!/usr/bin/env bash
# --scale enlarges the whole client area; Qt's own factor multiplies with it.
set -u
binary=$1
client_size() {
  local pid wid size
  "$@" & pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^等式の性質メニュー$' | head -n1)
  size=$(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
  kill "$pid"; wait "$pid" 2>/dev/null
  echo "$size"
}
check() {
  local want=$1; shift
  local got; got=$(client_size "$@")
  [ "$got" = "$want" ] || { echo "FAIL: $* gave $got, want $want"; exit 1; }
}
check 1584x1146 "$binary" --scale 2
check 1188x860 env QT_SCALE_FACTOR=1.5 "$binary"
check 1584x1146 env QT_SCALE_FACTOR=2 "$binary" --scale 1
echo "PASS: scaled client areas"
