#!/usr/bin/env bash
# Times the main menu's contract list with many contracts: makes COUNT contracts in vertrag/ of a
# temporary data folder, starts LEMO under Xvfb with LEMO_TIMING=1 and reads the line it prints
# once the list is filled (milliseconds since the main menu showed). Prints the median.
#   bench/contract-list.sh [COUNT] [RUNS]   (default 2000 contracts, 9 runs after one unmeasured
#                                           run; builds a release tree in build-bench/; needs Xvfb)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
count="${1:-2000}"
runs="${2:-9}"
command -v Xvfb >/dev/null || { echo "bench/contract-list.sh needs Xvfb (Debian: xvfb)" >&2; exit 1; }
# shellcheck source=bench/release-build.sh
source "$root/bench/release-build.sh"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
contracts="$XDG_DATA_HOME/LEMO/vertrag"
mkdir -p "$contracts"

# COUNT contracts from the test contract, each with its own apprentice, occupation and state.
LC_ALL=C awk -v n="$count" -v dir="$contracts" '
  { line[NR] = $0 }
  END {
    split("Tischler/-in|Bäcker/-in|Friseur/-in|Maler/-in|Elektroniker/-in", jobs, "|")
    split("Entwurf|vollständig", states, "|")
    for (i = 1; i <= n; i++) {
      file = sprintf("%s/vertrag-%04d.lemo", dir, i)
      for (l = 1; l <= 93; l++) {
        value = line[l]
        if (l == 11) value = sprintf("Muster%04d|Anna\r", i)
        if (l == 22) value = jobs[i % 5 + 1] "\r"
        print value > file
      }
      print "[LEMO Zusatzangaben]\r" > file
      print "Status=" states[i % 2 + 1] "\r" > file
      if (i % 3 == 0) print "Gedruckt=2026-06-30\r" > file
      close(file)
    }
  }' "$root/tests/data/contracts/complete.lemo"

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 -u "$displayfd" number || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

# Milliseconds from the main menu shown to the list filled, as the program reports them.
list_ms() {
  local pid line ms=""
  mkfifo "$work/err"
  LEMO_TIMING=1 "$lemo" 2>"$work/err" >/dev/null &
  pid=$!
  while read -r -t 60 line; do
    if [[ "$line" == "LEMO timing: contract list filled"* ]]; then
      ms=$(sed -E 's/.* ([0-9]+) ms after.*/\1/' <<<"$line")
      break
    fi
  done <"$work/err"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  rm -f "$work/err"
  [ -n "$ms" ] || { echo "LEMO printed no timing line" >&2; exit 1; }
  echo "$ms"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

list_ms >/dev/null # the first start fills the file cache
: >"$work/list.ms"
for _ in $(seq "$runs"); do
  list_ms >>"$work/list.ms"
done
printf 'contracts:               %d\n' "$count"
printf 'list filled after menu:  %s ms median (%s; goal: at most 200)\n' "$(median <"$work/list.ms")" \
  "$(paste -sd' ' "$work/list.ms")"
