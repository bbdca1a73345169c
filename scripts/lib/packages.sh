# Installs the Debian packages that are missing, and only those.
# Usage: ensure_packages PACKAGE...

# What building and testing needs on a fresh Debian machine.
# python3 writes the translations' PO files into the program; gettext checks and merges them.
# Hangul comes with the CJK fonts, Devanagari (नेपाली) with fonts-noto-core.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libbenchmark-dev python3)
FONT_PACKAGES=(fonts-ipafont-gothic fonts-motoya-l-maruberi fonts-noto-cjk fonts-noto-core)
TEST_PACKAGES=(xvfb xdotool x11-utils python3 gettext desktop-file-utils appstream lintian imagemagick openbox wmctrl)
# The browser edition: its compiler and the three engines to test it in: Chromium, Firefox (driven
# over WebDriver BiDi, which needs no driver of its own) and WebKitGTK (WebKitWebDriver with the
# library's MiniBrowser, which draws through Mesa under Xvfb). Node and npm come from Debian's
# packages only where the machine has none of its own (see ensure_node).
WEB_PACKAGES=(emscripten chromium firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 libgl1-mesa-dri)

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || printf '%s\n' "$p"
  done
}

ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local runner=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      runner=(sudo -n)
    elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
      runner=(sudo)
    else
      echo "Cannot install packages (not root and no sudo). Please install them, then run again:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  if ! "${runner[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
     ! "${runner[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "Installing failed. Please install these packages, then run again:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# Node.js and npm for the browser tests and tools: a machine that already has them keeps its own,
# whatever package brought them.
ensure_node() {
  command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 && return 0
  ensure_packages nodejs npm
}
