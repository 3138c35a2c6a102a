#!/usr/bin/env bash
# The online update's limits, measured on the built program against a local server:
#   - how long `lemo update --check` takes to give up on a server that trickles one byte a second,
#   - peak memory of `lemo update` for a package over the size limit and for one just below it.
#   bench/update.sh [BUILD]    (default build/; needs python3 and /usr/bin/time)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
lemo="$build/lemo/lemo"
updpack="$build/tools/lemo-updpack"
[ -x "$lemo" ] && [ -x "$updpack" ] || { echo "build the program first (scripts/build)" >&2; exit 1; }
work="$(mktemp -d)"
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/www/hwk"

cat >"$work/server.py" <<'EOF'
import http.server, os, sys, time
root = sys.argv[1]
class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def do_GET(self):
        if self.path == "/lemo07.version" and os.path.exists(os.path.join(root, "trickle")):
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            try:
                for _ in range(1000):
                    self.wfile.write(b"9")
                    self.wfile.flush()
                    time.sleep(1)
            except OSError:
                pass
            return
        path = os.path.join(root, self.path.lstrip("/"))
        if not os.path.isfile(path):
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Length", str(os.path.getsize(path)))
        self.end_headers()
        try:
            with open(path, "rb") as f:
                while chunk := f.read(1 << 20):
                    self.wfile.write(chunk)
        except OSError:
            pass  # the client gave up (a package over the limit)
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), Handler).serve_forever()
EOF
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
python3 "$work/server.py" "$work/www" "$port" &
server_pid=$!
for _ in $(seq 50); do
  python3 -c "import socket; socket.create_connection(('127.0.0.1',$port),1)" 2>/dev/null && break
  sleep 0.1
done

{
  printf '[LEMO]\r\nKammer="HWK Test"\r\n'
  for i in 1 2 3 4 5; do printf 'Name%s =""\r\nTel%s  =""\r\n' "$i" "$i"; done
  printf 'Bild  ="hwk"\r\nModus =""\r\nUpdate="http://127.0.0.1:%s/"\r\n' "$port"
} >"$work/prog/lemo.ini"
(cd "$work" && "$updpack" keygen prog/update-key.pub update.sec >/dev/null)
# A sanitizer build keeps freed memory in quarantine; without it the figures come closer to a
# release build's (shadow memory still adds about an eighth).
export LEMO_PROGRAM_DIR="$work/prog" LEMO_UPDATE_ALLOW_LOCAL_HTTP=1 ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=0

# Peak resident memory in MB and wall seconds of one command.
measure() {
  /usr/bin/time -f '%M %e' -o "$work/time" "$@" >/dev/null 2>&1 || true
  read -r kb seconds < <(tail -n 1 "$work/time")
  echo "$((kb / 1024)) MB, ${seconds} s"
}

touch "$work/www/trickle"
echo "version check, server trickles one byte a second: $(measure "$lemo" update --check)"
rm "$work/www/trickle"

package() { # MB
  head -c "$(($1 * 1024 * 1024))" /dev/urandom >"$work/lemo.e32"
  (cd "$work" && "$updpack" pack --key update.sec --out www/hwk/lemo.upd lemo.e32 >/dev/null)
  echo 9.9.9 >"$work/www/lemo07.version"
}
package 200
echo "update with a 200 MB package (over the limit): $(measure "$lemo" update)"
package 90
echo "update with a 90 MB package: $(measure "$lemo" update)"
