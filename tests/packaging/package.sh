#!/usr/bin/env bash
# Builds the Debian package, checks its metadata, contents and binary, has lintian judge it as a
# school's IT staff would, unpacks it into a temporary folder and starts the unpacked program to
# its menu under a private X server. Every check runs, and each failure is listed.
# Usage: package.sh BUILD_DIR SOURCE_DIR MAINTAINER
set -u
build=$1
source_dir=$2
maintainer=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
problem() { echo "FAIL: $*"; failed=1; }
fatal() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fatal "cpack"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fatal "no .deb written"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = toushiki ] || problem "package name $(field Package)"
[ "$(field Section)" = education ] || problem "section $(field Section)"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 fonts-ipafont-gothic fonts-motoya-l-maruberi; do
  field Depends | grep -q "$dep" || problem "Depends lacks $dep: $(field Depends)"
done
[ "$(field Maintainer)" = "$maintainer" ] ||
  problem "Maintainer is '$(field Maintainer)', not the build's TOUSHIKI_PACKAGE_MAINTAINER '$maintainer'"

# The policy's form: a synopsis, then the extended description, whose every line starts with
# exactly one space (two or more make apt show the line verbatim) and which does not open by
# repeating the synopsis.
description=$(field Description)
synopsis=$(printf '%s\n' "$description" | head -n1)
extended=$(printf '%s\n' "$description" | tail -n +2)
[ -n "$extended" ] || problem "no extended description"
[ "$(printf '%s\n' "$extended" | head -n1 | sed 's/^ //')" != "$synopsis" ] ||
  problem "the extended description repeats the synopsis"
bad_lines=$(printf '%s\n' "$extended" | grep -v '^ [^ ]' || true)
[ -z "$bad_lines" ] || problem "extended description lines not starting with exactly one space:
$bad_lines"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/toushiki ./usr/share/applications/io.toushiki.Toushiki.desktop \
            ./usr/share/metainfo/io.toushiki.Toushiki.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/io.toushiki.Toushiki.png \
            ./usr/share/icons/hicolor/256x256/apps/io.toushiki.Toushiki.png \
            ./usr/share/doc/toushiki/copyright ./usr/share/doc/toushiki/changelog.gz \
            ./usr/share/man/man1/toushiki.1.gz ./usr/share/man/ja/man1/toushiki.1.gz; do
  printf '%s\n' "$contents" | grep -qx "$path" || problem "package lacks $path"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/io.toushiki.Toushiki.desktop" || problem "desktop entry"
grep -q '^Name\[ja\]=等式の性質$' "$root/usr/share/applications/io.toushiki.Toushiki.desktop" ||
  problem "desktop entry lacks its Japanese name"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/io.toushiki.Toushiki.metainfo.xml" ||
    problem "metainfo"
fi
identify_size=$(python3 - "$root/usr/share/icons/hicolor/48x48/apps/io.toushiki.Toushiki.png" <<'PY'
import struct, sys
with open(sys.argv[1], 'rb') as f:
    head = f.read(24)
print(f"{struct.unpack('>I', head[16:20])[0]}x{struct.unpack('>I', head[20:24])[0]}")
PY
)
[ "$identify_size" = 48x48 ] || problem "48x48 icon is $identify_size"

# The copyright file names the authors and states the licence as the repository states it:
# while the repository holds no licence, the file says that none is stated.
doc="$root/usr/share/doc/toushiki"
if [ -f "$doc/copyright" ]; then
  grep -q '^Copyright: .*toushiki developers' "$doc/copyright" ||
    problem "the copyright file does not name the toushiki developers"
  if ! ls "$source_dir" | grep -qiE '^(licen[cs]e|copying)'; then
    grep -q '^License: none$' "$doc/copyright" ||
      problem "the repository states no licence, but the copyright file's License is not 'none'"
  fi
fi
if [ -f "$doc/changelog.gz" ]; then
  changelog_version=$(zcat "$doc/changelog.gz" | sed -n '1s/^toushiki (\([^)]*\)).*/\1/p')
  [ "$changelog_version" = "$(field Version)" ] ||
    problem "the changelog's latest entry is '$changelog_version', the package is $(field Version)"
fi

# Every compressed file is as gzip -9n writes it: the same bytes from the same text, whatever
# the file's name and time.
while IFS= read -r gz; do
  python3 - "$gz" <<'PY' || problem "${gz#"$root"} is not compressed by gzip -9n"
import sys
with open(sys.argv[1], 'rb') as f:
    head = f.read(10)
name_flag, mtime, best = head[3] & 0x08, head[4:8], head[8] == 2
sys.exit(0 if head[:3] == b'\x1f\x8b\x08' and not name_flag and mtime == bytes(4) and best else 1)
PY
done < <(find "$root" -name '*.gz')

# Each manual page tells of every option the program's --help lists.
options=$("$root/usr/bin/toushiki" --help | grep -oE -- '--[a-z]+' | sort -u)
[ -n "$options" ] || problem "toushiki --help lists no option"
for page in "$root/usr/share/man/man1/toushiki.1.gz" "$root/usr/share/man/ja/man1/toushiki.1.gz"; do
  [ -f "$page" ] || continue
  text=$(zcat "$page" | sed 's/\\-/-/g')
  for option in $options; do
    printf '%s\n' "$text" | grep -qF -- "$option" || problem "${page#"$root"} lacks $option"
  done
done

# The binary as shipped: stripped, position-independent, its relocations read-only and resolved
# at start, and calling the C library's checked functions (_FORTIFY_SOURCE).
binary="$root/usr/bin/toushiki"
elf=$(readelf --file-header --program-headers --section-headers --dynamic --dyn-syms --wide "$binary")
binary_has() { printf '%s\n' "$elf" | grep -qE -- "$1"; }
binary_has '\] \.symtab ' && problem "binary: not stripped (it has a symbol table)"
binary_has 'Type: +DYN ' || problem "binary: not position-independent"
binary_has 'GNU_RELRO' || problem "binary: no read-only relocations (GNU_RELRO)"
binary_has 'FLAGS.*(BIND_NOW|NOW)' || problem "binary: symbols not resolved at start (BIND_NOW)"
binary_has '__[a-z_]+_chk' || problem "binary: calls none of the C library's checked functions"

# lintian, as a school's IT staff run it: no error, no warning and no hardening tag.
if command -v lintian >/dev/null; then
  lintian_output=$(lintian --pedantic --display-info "$deb" 2>&1 |
                   grep -v '^running with root privileges is not recommended!$')
  echo "lintian --pedantic --display-info: ${lintian_output:-(no tags)}"
  objections=$(printf '%s\n' "$lintian_output" | grep -E '^[EW]: |hardening-' || true)
  [ -z "$objections" ] || problem "lintian objects:
$objections"
else
  problem "lintian is not installed (apt-get install lintian)"
fi

"$source_dir/tests/with-xvfb" bash -c '
  "$1" & pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^等式の性質メニュー\$" | head -n1)
  kill $pid; wait $pid 2>/dev/null
  [ -n "$wid" ]' _ "$root/usr/bin/toushiki" || problem "the unpacked program did not reach its menu"
[ $failed -eq 0 ] || exit 1
echo "PASS: package $(basename "$deb")"
