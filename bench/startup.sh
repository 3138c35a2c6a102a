#!/usr/bin/env bash
# Times launch to visible window under Xvfb: LEMO's main menu against a bare Qt Widgets window
# (one QLabel, bench/bare-window.cpp), alternating, and prints both medians and their ratio.
# "Visible" is the X server mapping the program's first top-level window (MapNotify, seen by xev
# on the root window); LEMO builds its pages only after the menu's first paint.
#   bench/startup.sh [RUNS]    (default 15 runs each after one unmeasured run; builds a release
#                               tree in build-bench/; needs Xvfb and xev)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
for tool in Xvfb xev stdbuf pkg-config; do
  command -v "$tool" >/dev/null || { echo "bench/startup.sh needs $tool (Debian: xvfb, x11-utils, coreutils, pkg-config)" >&2; exit 1; }
done
# shellcheck source=bench/release-build.sh
source "$root/bench/release-build.sh"
bare="$build/bench-bare-window"
if [ ! -x "$bare" ] || [ "$root/bench/bare-window.cpp" -nt "$bare" ]; then
  # shellcheck disable=SC2046
  c++ -std=c++20 -O2 -fPIC "$root/bench/bare-window.cpp" -o "$bare" $(pkg-config --cflags --libs Qt6Widgets)
fi

work="$(mktemp -d)"
xvfb_pid="" xev_pid=""
cleanup() {
  [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
mkdir -p "$XDG_DATA_HOME"

# A display of its own: Xvfb picks a free number and writes it to the pipe.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 -u "$displayfd" number || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

# Every window the X server maps is announced on the root window.
mkfifo "$work/events"
stdbuf -oL xev -root -event substructure >"$work/events" 2>/dev/null &
xev_pid=$!
exec {events}<"$work/events"
sleep 0.5 # xev has selected the root window's events (a fixed wait: only in this script)
while read -r -t 0.2 -u "$events" _; do :; done

# Milliseconds from launching the command to the first MapNotify; the program is then ended.
launch_ms() {
  local start end line pid
  start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 &
  pid=$!
  while read -r -t 30 -u "$events" line; do
    if [[ "$line" == MapNotify* ]]; then
      end=$EPOCHREALTIME
      break
    fi
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  # Whatever else the program mapped or unmapped on the way out.
  while read -r -t 0.1 -u "$events" _; do :; done
  [ -n "${end:-}" ] || { echo "no window appeared for $*" >&2; exit 1; }
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

launch_ms "$bare" >/dev/null # the first start fills the file cache for both
launch_ms "$lemo" >/dev/null
: >"$work/bare.ms"
: >"$work/lemo.ms"
for _ in $(seq "$runs"); do
  launch_ms "$bare" >>"$work/bare.ms"
  launch_ms "$lemo" >>"$work/lemo.ms"
done
bare_ms=$(median <"$work/bare.ms")
lemo_ms=$(median <"$work/lemo.ms")
printf 'runs each:               %d (alternating)\n' "$runs"
printf 'bare Qt window:          %s ms median (%s)\n' "$bare_ms" "$(paste -sd' ' "$work/bare.ms")"
printf 'LEMO main menu:          %s ms median (%s)\n' "$lemo_ms" "$(paste -sd' ' "$work/lemo.ms")"
printf 'ratio LEMO/bare:         %.2f (aim: at most 1.5)\n' "$(awk -v a="$lemo_ms" -v b="$bare_ms" 'BEGIN { print a / b }')"
