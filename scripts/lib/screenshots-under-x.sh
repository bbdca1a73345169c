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

# The balance, tilted after a subtraction, with its read-out.
click_twips "$menu" 120 1800 4455 735
balance=$(window '両辺加減乗除する')
sleep 0.5
click_twips "$balance" 8640 3720 2775 495   # ひき算をスタートする
sleep 5.5                                    # the settling animation
click_twips "$balance" 5640 1560 615 495     # right ４
sleep 0.3
click_twips "$balance" 8520 5760 3015 735    # 左図を式で表す
sleep 0.5
shoot "$balance" balance
click_twips "$balance" 9360 1080 2055 495    # メニューに戻る
sleep 0.5

# The blackboard with problem 5 solved along its first route.
click_twips "$menu" 120 3240 4455 735
board=$(window '等式の性質を使って')
sleep 0.5
for control in "6960 240 1575 495" "4680 6480 2055 615" "2640 7200 2055 615" \
               "2640 6480 2055 615" "6720 7200 2055 615"; do
  click_twips "$board" $control
  sleep 0.2
done
sleep 0.3
shoot "$board" blackboard
click_twips "$board" 9120 7320 2175 495
sleep 0.5

# Transposition of example 1 with its definition.
click_twips "$menu" 120 4680 4335 735
moving=$(window '移項の意味')
sleep 0.5
for control in "1080 360 1935 495" "120 2640 3135 495" "120 5280 3135 495" "120 6840 3135 735"; do
  click_twips "$moving" $control
  sleep 0.2
done
sleep 0.3
shoot "$moving" transposition
click_twips "$moving" 8400 360 2655 495
