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

# Another program may be installing or updating packages: a fresh desktop often runs its own
# updates just after boot. apt-get then cannot take the package lock; installs wait for it this
# long, saying so, before they give up.
PACKAGE_LOCK_WAIT_SECONDS=${TOUSHIKI_PACKAGE_LOCK_WAIT_SECONDS:-900}
PACKAGE_LOCK_POLL_SECONDS=5
PACKAGE_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# How long installs wait for the lock, in words.
package_lock_wait() {
  if [ "$PACKAGE_LOCK_WAIT_SECONDS" -ge 120 ]; then
    echo "$((PACKAGE_LOCK_WAIT_SECONDS / 60)) minutes"
  else
    echo "$PACKAGE_LOCK_WAIT_SECONDS seconds"
  fi
}

# The programs that hold the package lock, "name (process id)", one a line; nothing when it is
# free or when fuser (psmisc) is not there to tell.
package_lock_holders() {
  command -v fuser >/dev/null 2>&1 || return 0
  local pid
  for pid in $("$@" fuser "${PACKAGE_LOCKS[@]}" 2>/dev/null); do
    printf '%s (%s)\n' "$(ps -o comm= -p "$pid" 2>/dev/null || true)" "$pid"
  done | sort -u
}

# Waits until no other program holds the package lock, at most PACKAGE_LOCK_WAIT_SECONDS, and
# says on the terminal that it waits and for whom. Usage: wait_for_package_lock [RUNNER...]
wait_for_package_lock() {
  local holders waited=0
  holders=$(package_lock_holders "$@")
  [ -z "$holders" ] && return 0
  echo "Another program is installing or updating packages: $(echo "$holders" | paste -sd ' ')."
  echo "Waiting for it to finish (up to $(package_lock_wait))..."
  while [ -n "$holders" ]; do
    if [ "$waited" -ge "$PACKAGE_LOCK_WAIT_SECONDS" ]; then
      package_lock_timeout "$holders"
      return 1
    fi
    sleep "$PACKAGE_LOCK_POLL_SECONDS"
    waited=$((waited + PACKAGE_LOCK_POLL_SECONDS))
    holders=$(package_lock_holders "$@")
  done
  echo "The package lock is free; installing."
}

package_lock_timeout() {
  echo "Gave up after $(package_lock_wait): another program still holds the package lock${1:+: $(echo "$1" | paste -sd ' ')}." >&2
  echo "It is installing or updating packages (often the system's own updates). Let it finish, or restart the computer, then run this again." >&2
}

# apt-get, waiting for the package lock as long as wait_for_package_lock does, in case another
# program takes it between the check and the call. Usage: apt_get_waiting RUNNER... -- ARGUMENTS...
apt_get_waiting() {
  local runner=()
  while [ "$1" != "--" ]; do
    runner+=("$1")
    shift
  done
  shift
  local errors status=0
  errors=$(mktemp)
  # Its errors go to the terminal as they come, and to a file to tell a lock from other failures.
  {
    "${runner[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout="$PACKAGE_LOCK_WAIT_SECONDS" "$@" 2>&1 1>&3 3>&- |
      tee "$errors" >&2
    status=${PIPESTATUS[0]}
  } 3>&1 || true
  if [ "$status" -ne 0 ] && grep -q "Could not get lock\|Unable to acquire the dpkg frontend lock\|Unable to lock" "$errors"; then
    package_lock_timeout "$(package_lock_holders "${runner[@]}")"
  fi
  rm -f "$errors"
  return "$status"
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
  wait_for_package_lock "${runner[@]}" || exit 1
  if ! apt_get_waiting "${runner[@]}" -- update -qq ||
     ! apt_get_waiting "${runner[@]}" -- install -y -qq --no-install-recommends "${missing[@]}"; then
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
