#!/usr/bin/env bash
# Screenshots of each screen, taken by clicking through the real program.
set -euo pipefail
binary=$1
out=$2

# Clicks the centre of a control given in twips (left top width height) of a window.
click_twips() {
  local wid=$1 left=$2 top=$3 width=$4 height=$5
  xdotool mousemove --window "$wid" $(((left + width / 2) / 15)) $(((top + height / 2) / 15)) click 1
}
shoot() { import -window "$1" "$out/$2.png"; echo "wrote $out/$2.png"; }
window() { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }

"$binary" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
menu=$(window '等式の性質メニュー')
sleep 2.5  # the first sample equation comes after two seconds
shoot "$menu" menu
