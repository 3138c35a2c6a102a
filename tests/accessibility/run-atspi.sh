#!/usr/bin/env bash
# The desktop program as a screen reader meets it: on its own X display (Xvfb) and session bus,
# with the accessibility bus (at-spi) and Qt's bridge switched on, atspi-walk.py reads the
# accessible tree and drives the program through it. Everything started here is stopped here.
#   run-atspi.sh LEMO_PROGRAM PROGRAM_FOLDER
# Exit 0: passed; 1: a check failed; 77: a needed tool is missing (skipped, says which).
set -euo pipefail
program="$1"
folder="$2"
here="$(cd "$(dirname "$0")" && pwd)"
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

for tool in Xvfb dbus-run-session "$launcher" "$python"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/bootstrap installs it)"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it on fd 3 once it accepts clients; until then
# nothing may connect.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 1 600); do
  if [ -s "$work/display" ]; then
    display=":$(tr -dc '0-9' <"$work/display")"
    break
  fi
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ "$display" != ":" ] && [ -n "$display" ] || { echo "no X display could be started"; cat "$work/xvfb.log"; exit 1; }

mkdir -m 700 "$work/run" "$work/home" "$work/data"
export DISPLAY="$display" XDG_RUNTIME_DIR="$work/run" HOME="$work/home" XDG_DATA_HOME="$work/data"
export XDG_CONFIG_HOME="$work/home/.config" NO_AT_BRIDGE=0
export LEMO_PROGRAM_DIR="$folder" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# The session bus ends with the walk; the walk starts and stops the accessibility bus and LEMO.
dbus-run-session -- "$python" "$here/atspi-walk.py" "$program" "$launcher"
