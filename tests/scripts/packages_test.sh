#!/usr/bin/env bash
# Package installs wait for another program's package lock and say so, and give up with a clear
# message when it stays held; checked with apt-get, fuser, ps and sleep replaced by fakes, so that
# nothing is installed and no time passes.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
fake() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
# The lock is held for the first FAKE_LOCK_POLLS looks at it.
fake fuser 'n=$(( $(cat "$FAKE_STATE/polls" 2>/dev/null || echo 0) + 1 )); echo "$n" >"$FAKE_STATE/polls"
[ "$n" -le "$FAKE_LOCK_POLLS" ] || exit 1; echo " 4242"'
fake ps 'echo unattended-upgr'
fake sleep ':'
fake id 'echo 0'
fake dpkg-query 'exit 1'
fake apt-get 'echo "$*" >>"$FAKE_STATE/apt-get"
if [ -n "${FAKE_APT_LOCKED:-}" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  exit 100
fi'

failures=0
# case name, lock polls held, apt-get finds the lock taken, wait in seconds, expected status,
# expected apt-get calls, then the lines the output must hold.
check() {
  local name=$1 polls=$2 locked=$3 wait=$4 status=$5 calls=$6
  shift 6
  local state="$work/$name" out actual=0
  mkdir -p "$state"
  out=$(cd "$repo" && PATH="$work/bin:$PATH" FAKE_STATE="$state" FAKE_LOCK_POLLS="$polls" \
    FAKE_APT_LOCKED="$locked" TOUSHIKI_PACKAGE_LOCK_WAIT_SECONDS="$wait" \
    bash -c 'source scripts/lib/packages.sh && ensure_packages fake-package' 2>&1) || actual=$?
  local called
  called=0
  [ -f "$state/apt-get" ] && called=$(wc -l <"$state/apt-get")
  local problems=()
  [ "$actual" -eq "$status" ] || problems+=("status $actual, not $status")
  [ "$called" -eq "$calls" ] || problems+=("apt-get called $called times, not $calls")
  if [ "$calls" -gt 0 ] && ! grep -q -- "-o DPkg::Lock::Timeout=$wait " "$state/apt-get"; then
    problems+=("apt-get does not wait for the lock itself")
  fi
  local line
  for line in "$@"; do
    grep -qF -- "$line" <<<"$out" || problems+=("no line \"$line\"")
  done
  if [ "${#problems[@]}" -gt 0 ]; then
    printf 'FAIL %s: %s\n--- output:\n%s\n---\n' "$name" "$(IFS=';'; echo "${problems[*]}")" "$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

check lock-free 0 "" 900 0 2 "Installing: fake-package"
check held-then-freed 3 "" 900 0 2 \
  "Another program is installing or updating packages: unattended-upgr (4242)." \
  "Waiting for it to finish (up to 15 minutes)..." "The package lock is free; installing."
check held-throughout 1000 "" 10 1 0 \
  "Waiting for it to finish (up to 10 seconds)..." \
  "Gave up after 10 seconds: another program still holds the package lock: unattended-upgr (4242)."
check taken-after-the-look 0 yes 900 1 1 \
  "Gave up after 15 minutes: another program still holds the package lock" \
  "Installing failed. Please install these packages, then run again:"

[ "$failures" -eq 0 ]
