#!/usr/bin/env bash
# Builds the Debian package, checks its metadata and contents, unpacks it into a temporary
# folder and starts the unpacked program to its menu under a private X server.
set -u
build=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no .deb written"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = toushiki ] || fail "package name $(field Package)"
[ "$(field Section)" = education ] || fail "section $(field Section)"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 fonts-ipafont-gothic fonts-motoya-l-maruberi; do
  field Depends | grep -q "$dep" || fail "Depends lacks $dep: $(field Depends)"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/toushiki ./usr/share/applications/io.toushiki.Toushiki.desktop \
            ./usr/share/metainfo/io.toushiki.Toushiki.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/io.toushiki.Toushiki.png \
            ./usr/share/icons/hicolor/256x256/apps/io.toushiki.Toushiki.png; do
  printf '%s\n' "$contents" | grep -qx "$path" || fail "package lacks $path"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/io.toushiki.Toushiki.desktop" || fail "desktop entry"
grep -q '^Name\[ja\]=等式の性質$' "$root/usr/share/applications/io.toushiki.Toushiki.desktop" ||
  fail "desktop entry lacks its Japanese name"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/io.toushiki.Toushiki.metainfo.xml" ||
    fail "metainfo"
fi
identify_size=$(python3 - "$root/usr/share/icons/hicolor/48x48/apps/io.toushiki.Toushiki.png" <<'PY'
import struct, sys
with open(sys.argv[1], 'rb') as f:
    head = f.read(24)
print(f"{struct.unpack('>I', head[16:20])[0]}x{struct.unpack('>I', head[20:24])[0]}")
PY
)
[ "$identify_size" = 48x48 ] || fail "48x48 icon is $identify_size"

"$source_dir/tests/with-xvfb" bash -c '
  "$1" & pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^等式の性質メニュー\$" | head -n1)
  kill $pid; wait $pid 2>/dev/null
  [ -n "$wid" ]' _ "$root/usr/bin/toushiki" || fail "the unpacked program did not reach its menu"
echo "PASS: package $(basename "$deb")"
