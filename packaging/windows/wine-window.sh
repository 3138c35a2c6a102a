# shellcheck shell=bash
# Helpers for the scripts that drive LEMO's real window under Wine on a virtual X display
# (tools/windows-screenshots, tests/windows/update-under-wine.sh); sourced, not run.

# Waits up to 60 s for a command to succeed.
wait_for() {
  for _ in $(seq 600); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "$(basename "$0"): gave up waiting for: $*" >&2
  return 1
}

# Starts Xvfb as display :NUMBER and makes it this script's display; stop_display ends it.
start_display() {
  Xvfb ":$1" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  display_pid=$!
  export DISPLAY=":$1"
  wait_for xdpyinfo
}
stop_display() {
  if [ -n "${display_pid:-}" ]; then kill "$display_pid" 2>/dev/null || true; fi
}

# Starts lemo.exe in FOLDER through LAUNCHER (default wine), waits for its main window and
# focuses it (in lemo_window): without a window manager the keyboard goes only where a window
# was focused by hand.
start_lemo() {
  local folder=$1 launcher=${2:-wine}
  (cd "$folder" && exec "$launcher" lemo.exe >/dev/null 2>&1) &
  disown
  wait_for xdotool search --onlyvisible --name '^LEMO'
  lemo_window=$(xdotool search --onlyvisible --name '^LEMO' | head -n 1)
  xdotool windowfocus --sync "$lemo_window"
}
