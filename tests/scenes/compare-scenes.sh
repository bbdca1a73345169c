#!/usr/bin/env bash
# Takes every scene of the real program and compares it, pixel for pixel, with the reference
# pictures in tests/scenes/reference. Prints the count of differing pixels per scene and fails
# on any difference. Run under a private X server: tests/with-xvfb compare-scenes.sh BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$1
taken=$(mktemp -d)
trap 'rm -rf "$taken"' EXIT
"$here/take-scenes.sh" "$binary" "$taken"

failed=0
for reference in "$here"/reference/*.png; do
  name=$(basename "$reference" .png)
  if [ ! -f "$taken/$name.png" ]; then
    echo "$name: not taken"
    failed=1
    continue
  fi
  # AE counts the pixels that differ at all; compare exits 1 when any do.
  differing=$(compare -metric AE "$reference" "$taken/$name.png" null: 2>&1 || true)
  echo "$name: $differing differing pixels"
  [ "$differing" = "0" ] || failed=1
done
exit $failed
