#!/usr/bin/env bash
# The console companion lemo.com under Wine:
# - `lemo …` typed in cmd in the program folder runs it: in a console (a terminal here) the
#   umlauts arrive as text, and cmd's exit code is the command's;
# - redirected, it writes the Linux build's bytes and exit codes (--version, plz, check);
# - anything else starts the desktop program lemo.exe and returns at once.
# usage: console-companion.sh LINUX_LEMO PROGRAM_FOLDER CONTRACTS_FOLDER
set -uo pipefail
linux=$1 folder=$2 contracts=$3
export WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Wine writes a console's text into the terminal in the terminal's character set.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILS: $*"; failures=$((failures + 1)); }

[ -f "$folder/lemo.com" ] || { echo "no lemo.com in $folder"; exit 1; }

# Typed in cmd, in a terminal: "script" gives Wine a terminal, which is its console.
typed() { (cd "$folder" && script -qec "wine cmd /c $*" /dev/null) | tr -d '\r'; }
answer=$(typed lemo plz 97070); code=$?
[ "$code" -eq 0 ] && printf '%s' "$answer" | grep -qx 'Würzburg' || fail "lemo plz 97070 in cmd: exit $code, '$answer'"
answer=$(typed lemo plz 00000); code=$?
[ "$code" -eq 1 ] && [ -z "$answer" ] || fail "lemo plz 00000 in cmd: exit $code, '$answer'"
answer=$(typed lemo check fehlt.lemo); code=$?
[ "$code" -eq 2 ] && printf '%s' "$answer" | grep -q 'Datei nicht gefunden' ||
  fail "lemo check fehlt.lemo in cmd: exit $code, '$answer'"
answer=$(typed lemo --version); code=$?
[ "$code" -eq 0 ] && [ "$answer" = "$("$linux" --version)" ] || fail "lemo --version in cmd: exit $code, '$answer'"

# Redirected: byte for byte the Linux build's answers.
compare() {
  local linux_code windows_code
  "$linux" "$@" >"$work/linux.out" 2>/dev/null; linux_code=$?
  wine "$folder/lemo.com" "$@" >"$work/windows.out" 2>/dev/null; windows_code=$?
  if [ "$linux_code" != "$windows_code" ] || ! cmp -s "$work/linux.out" "$work/windows.out"; then
    fail "lemo.com $* (exit $linux_code on Linux, $windows_code on Windows)"
    diff <(od -c "$work/linux.out") <(od -c "$work/windows.out") | head -n 10
  fi
}
compare --version
compare plz 01067
compare plz 00000
for contract in "$contracts"/*.lemo; do
  compare check "$contract" --today 01.07.2026 --hinweise
done

# No command word: the desktop program starts (holding its mark) and lemo.com has already ended.
before=$(date +%s)
wine "$folder/lemo.com" -platform offscreen; code=$?
[ "$code" -eq 0 ] || fail "lemo.com starting the desktop program: exit $code"
[ $(( $(date +%s) - before )) -lt 60 ] || fail "lemo.com waited for the desktop program"
temp=$(winepath -u "$(wine cmd /c echo %TEMP% | tr -d '\r')")
started=0
for _ in $(seq 1 600); do
  if compgen -G "$temp/LEMO-*.lock" >/dev/null; then started=1; break; fi
  sleep 0.1
done
[ "$started" -eq 1 ] || fail "lemo.com did not start lemo.exe"
wineserver -k >/dev/null 2>&1 || true

echo "$failures failures"
[ "$failures" -eq 0 ]
