#!/usr/bin/env bash
# "lemo print CONTRACT --printer QUEUE" on a real printer queue: a cupsd of its own (its own
# configuration, spool and socket in a temporary folder, no system service), a cups-pdf queue,
# then the cups-pdf output read with pdftotext must show the contract's values. Everything started
# here is stopped here.
#   run-cups-pdf.sh LEMO_PROGRAM PROGRAM_FOLDER CONTRACT EXPECTED_TEXT...
# LEMO_CUPS_WAIT_SECONDS: how long to wait for cupsd and for the printed file (default 120).
# Exit 0: passed; 1: a check failed; 77: CUPS or cups-pdf cannot run here (skipped, says why).
# Under CI=true what would be skipped fails: the queue must be tested there.
set -euo pipefail
program="$1"
folder="$2"
contract="$3"
shift 3
wait_seconds="${LEMO_CUPS_WAIT_SECONDS:-120}"

cannot() {
  if [ "${CI:-}" = "true" ]; then
    echo "FAILED: $1 (CI must run the printer test; scripts/bootstrap installs CUPS and cups-pdf)"
    exit 1
  fi
  echo "skipped: $1"
  exit 77
}

cupsd=/usr/sbin/cupsd
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for tool in "$cupsd" lpadmin lpstat pdftotext; do
  command -v "$tool" >/dev/null || cannot "$tool is missing"
done
[ -e "$backend" ] || cannot "the cups-pdf backend is missing ($backend)"
[ -f "$ppd" ] || cannot "the cups-pdf printer description is missing ($ppd)"
# cupsd runs a backend that only its owner may run (cups-pdf) as root, so only root gets its output.
[ "$(id -u)" = "0" ] || cannot "the cups-pdf backend writes files only when cupsd runs as root"

work="$(mktemp -d)"
chmod 755 "$work"
# cups-pdf reads its settings only from /etc/cups, one file per instance named in the device: an
# instance of this run's own sends the output into this run's folder.
instance="lemotest$$"
instance_conf="/etc/cups/cups-pdf-$instance.conf"
cupsd_pid=""
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -f "$instance_conf"
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/out" "$work/data"
chmod 1777 "$work/out"
socket="$work/cups.sock"
cat >"$work/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
FileDevice No
CONF
[ -d /etc/cups ] && [ -w /etc/cups ] || cannot "/etc/cups is not writable for the cups-pdf instance"
cat >"$instance_conf" <<CONF
Out $work/out
AnonDirName $work/out
Label 0
LogType 0
CONF

"$cupsd" -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER="$socket"
ready=""
for _ in $(seq 1 $((wait_seconds * 10))); do
  if lpstat -r 2>/dev/null | grep -q "is running"; then
    ready=yes
    break
  fi
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$ready" ]; then
  cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null || true
  cannot "cupsd did not start"
fi

queue=lemo-cups-pdf
# cups-pdf makes its PDF from PostScript. PostScript made by pdftocairo keeps what makes the
# letters text for pdftotext; the default converter turns them into shapes.
# (lpadmin's note that printer drivers are deprecated is no failure.)
lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" -o pdftops-renderer-default=pdftocairo 2>/dev/null
cupsenable "$queue" 2>/dev/null || true

export XDG_DATA_HOME="$work/data" LEMO_PROGRAM_DIR="$folder" QT_QPA_PLATFORM=offscreen
set +e
"$program" print "$contract" --printer "$queue" >"$work/print.out" 2>"$work/print.err"
code=$?
set -e
if [ "$code" -ne 0 ]; then
  echo "lemo print --printer $queue ended with $code"
  cat "$work/print.out" "$work/print.err"
  exit 1
fi

printed=""
for _ in $(seq 1 $((wait_seconds * 10))); do
  # cups-pdf writes under a temporary name and renames when done; wait until no job is left.
  printed="$(find "$work/out" -name '*.pdf' -type f | head -n 1)"
  if [ -n "$printed" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then
    break
  fi
  printed=""
  sleep 0.1
done
if [ -z "$printed" ]; then
  echo "no output from the cups-pdf queue within $wait_seconds s"
  lpstat -l -o 2>/dev/null || true
  tail -n 40 "$work/log/error_log" 2>/dev/null || true
  exit 1
fi

text="$(pdftotext -enc UTF-8 "$printed" - | tr -s '[:space:]' ' ')"
failed=0
for expected in "$@"; do
  if ! grep -qF -- "$expected" <<<"$text"; then
    echo "not on the printed pages: $expected"
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "printed text: $text" | head -c 3000
  exit 1
fi
echo "printed on $queue: $(basename "$printed"), every value found"
