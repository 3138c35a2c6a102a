#!/usr/bin/env bash
# The online update of the portable lemo.exe under Wine, served from 127.0.0.1: `lemo.exe update`
# fetches and checks a signed package whose new program is a small stand-in version 9.9.9; the
# batch file, run hidden by Wine's cmd once lemo.exe has ended, puts it in place of lemo.exe, and
# the new version starts. Then the same through the main window's "Aktualisieren" under Xvfb,
# whose batch file starts the new version itself.
# usage: update-under-wine.sh UPDPACK WINE_RUN PORTABLE_FOLDER
set -euo pipefail
updpack=$(realpath "$1") wine_run=$(realpath "$2") portable=$(realpath "$3")
work=$(mktemp -d)
server=""
# shellcheck source=packaging/windows/wine-window.sh
source "$(dirname "$0")/../../packaging/windows/wine-window.sh"
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  wineserver -k >/dev/null 2>&1 || true
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
unset LEMO_PROGRAM_DIR

# The new version: it says its version and leaves a mark in its folder when started.
cat >"$work/new.c" <<'EOF'
#include <stdio.h>
int main(void) {
    FILE* mark = fopen("new-version-started.txt", "w");
    if (mark) {
        fputs("9.9.9\n", mark);
        fclose(mark);
    }
    puts("LEMO v 9.9.9");
    return 0;
}
EOF
mkdir -p "$work/release" "$work/www/hwk"
x86_64-w64-mingw32-gcc -O2 -o "$work/release/lemo.e32" "$work/new.c"

"$updpack" keygen "$work/update-key.pub" "$work/update-key.sec" >/dev/null
(cd "$work/release" && "$updpack" pack --key "$work/update-key.sec" --out "$work/www/hwk/lemo.upd" lemo.e32 >/dev/null)
printf '9.9.9\r\n' >"$work/www/lemo07.version"

# A web server on a free port of 127.0.0.1; it names the port once it listens.
python3 - "$work/www" "$work/port" <<'EOF' &
import functools, http.server, sys
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
handler = functools.partial(Quiet, directory=sys.argv[1])
with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as httpd:
    with open(sys.argv[2] + ".new", "w") as f:
        f.write(str(httpd.server_address[1]))
    __import__("os").rename(sys.argv[2] + ".new", sys.argv[2])
    httpd.serve_forever()
EOF
server=$!
wait_for test -s "$work/port"
address="http://127.0.0.1:$(cat "$work/port")/"
export LEMO_UPDATE_ALLOW_LOCAL_HTTP=1

# A copy of the portable folder that knows the server and the key.
prepare() {
  rm -rf "$work/LEMO"
  cp -r "$portable" "$work/LEMO"
  cp "$work/update-key.pub" "$work/LEMO/update-key.pub"
  sed -i "s|^Update=\"\"|Update=\"$address\"|" "$work/LEMO/lemo.ini"
  grep -q "^Update=\"$address\"" "$work/LEMO/lemo.ini"
}
swapped() {
  [ ! -e "$work/LEMO/lemo.e32" ] && [ ! -e "$work/LEMO/lemo.e32.bat" ] &&
    cmp -s "$work/LEMO/lemo.exe" "$work/release/lemo.e32"
}

# On the command line: installed, swapped by the batch file, not started; then started by hand.
prepare
[ "$("$wine_run" "$work/LEMO/lemo.exe" update --check)" = "newer" ] ||
  { echo "update --check does not see version 9.9.9"; exit 1; }
"$wine_run" "$work/LEMO/lemo.exe" update
wait_for swapped
[ ! -e "$work/LEMO/new-version-started.txt" ] || { echo "the command line started the new version"; exit 1; }
version=$(cd "$work" && "$wine_run" "$work/LEMO/lemo.exe" --version)
[ "${version%$'\r'}" = "LEMO v 9.9.9" ] || { echo "after the update lemo.exe says '$version'"; exit 1; }
echo "command line: lemo.exe replaced through the batch file; the new version answers '${version%$'\r'}'"

# In the window: the start-up check asks whether to update (else "Aktualisieren", Alt+A, does),
# "Ja" (Shift+Tab from the default "Nein", then Space) opens the update window, its messages are
# confirmed with Return, the program ends, and its batch file puts the new version in place and
# starts it.
prepare
# Wine's desktop process, started without a display above, would keep the windows off the screen.
wineserver -k >/dev/null 2>&1 || true
start_display "${LEMO_UPDATE_DISPLAY:-95}"
start_lemo "$work/LEMO" "$wine_run"
# A message box is titled "LEMO" (the main window "LEMO <version>" or "LEMO – Seite …", the update window "LEMO aktualisieren").
message_box() { xdotool search --onlyvisible --name '^LEMO$' 2>/dev/null | tail -n 1; }
box_shown() { [ -n "$(message_box)" ]; }
if ! wait_for box_shown; then
  xdotool windowfocus --sync "$lemo_window"
  xdotool key alt+a
  wait_for box_shown
fi
xdotool windowfocus --sync "$(message_box)"
xdotool key shift+Tab space
wait_for xdotool search --onlyvisible --name '^LEMO aktualisieren$'
for _ in $(seq 120); do
  [ -s "$work/LEMO/new-version-started.txt" ] && break
  # The update window's own button is not to be pressed, only the messages' OK.
  box=$(message_box || true)
  if [ -n "$box" ]; then
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
  fi
  sleep 0.5
done
[ -s "$work/LEMO/new-version-started.txt" ] || {
  import -window root "$work.png" 2>/dev/null || true
  echo "the window's update did not start the new version (picture: $work.png)"
  exit 1
}
wait_for swapped
echo "window: lemo.exe replaced and the new version started by the batch file"
