#!/usr/bin/env bash
# Clicks through the real program on the current X display and writes one PNG per scene into
# OUTDIR: the menu with its first sample, the balance tilted with its read-out, the balance's
# divide mode with a refusal, the blackboard solved, the blackboard with a block cut off under
# the tenth line, and the transposition screen with its definition.
# Usage: take-scenes.sh BINARY OUTDIR
set -euo pipefail
binary=$1
out=$2
mkdir -p "$out"

# Clicks the centre of a control given in twips (left top width height) of a window.
click_twips() {
  local wid=$1 left=$2 top=$3 width=$4 height=$5
  xdotool mousemove --window "$wid" $(((left + width / 2) / 15)) $(((top + height / 2) / 15)) click 1
}
shoot() { import -window "$1" "$out/$2.png"; }
window() { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }
clicks() {
  local wid=$1; shift
  local control
  for control in "$@"; do
    click_twips "$wid" $control
    sleep 0.2
  done
  sleep 0.3
}

# Buttons by their twips places.
menu_balance="120 1800 4455 735"
menu_board="120 3240 4455 735"
menu_moving="120 4680 4335 735"
balance_back="9360 1080 2055 495"
balance_subtract="8640 3720 2775 495"
balance_divide="8640 4920 2775 495"
balance_left_3="2640 1080 615 495"
balance_right_4="5640 1560 615 495"
balance_read_out="8520 5760 3015 735"
board_back="9120 7320 2175 495"
board_problem_1="720 240 1575 495"
board_problem_5="6960 240 1575 495"
board_two="2640 6480 2055 615"
board_four="4680 6480 2055 615"
board_six="6720 6480 2055 615"
board_add="600 7200 2055 615"
board_subtract="2640 7200 2055 615"
board_divide="6720 7200 2055 615"
moving_example_1="1080 360 1935 495"
moving_back="8400 360 2655 495"

"$binary" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
menu=$(window '等式の性質メニュー')
sleep 2.5  # the first sample equation comes after two seconds
shoot "$menu" menu

click_twips "$menu" $menu_balance
balance=$(window '両辺加減乗除する')
sleep 0.5
click_twips "$balance" $balance_subtract
sleep 5.5  # the settling animation
clicks "$balance" "$balance_right_4" "$balance_read_out"
shoot "$balance" balance
click_twips "$balance" $balance_divide
sleep 5.5
clicks "$balance" "$balance_left_3"
shoot "$balance" balance-divide-refused
click_twips "$balance" $balance_back
sleep 0.5

click_twips "$menu" $menu_board
board=$(window '等式の性質を使って')
sleep 0.5
clicks "$board" "$board_problem_5" "$board_four" "$board_subtract" "$board_two" "$board_divide"
shoot "$board" blackboard
clicks "$board" "$board_problem_1" "$board_six" "$board_add" "$board_add"
shoot "$board" blackboard-cut-off
click_twips "$board" $board_back
sleep 0.5

click_twips "$menu" $menu_moving
moving=$(window '移項の意味')
sleep 0.5
clicks "$moving" "$moving_example_1" "120 2640 3135 495" "120 5280 3135 495" "120 6840 3135 735"
shoot "$moving" transposition
click_twips "$moving" $moving_back
