#!/usr/bin/env bash
# lemo.exe under Wine answers exactly as the Linux build does: --version, a postcode, and
# `check --hinweise` on every contract the tests hold (standard output byte for byte, exit code).
# usage: same-output-as-linux.sh LINUX_LEMO WINE_RUN LEMO_EXE CONTRACTS_FOLDER
set -uo pipefail
linux=$1 wine_run=$2 exe=$3 contracts=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 compared=0

compare() {
  local name=$1; shift
  local linux_code windows_code
  "$linux" "$@" >"$work/linux.out" 2>/dev/null; linux_code=$?
  "$wine_run" "$exe" "$@" >"$work/windows.out" 2>/dev/null; windows_code=$?
  compared=$((compared + 1))
  if [ "$linux_code" != "$windows_code" ] || ! cmp -s "$work/linux.out" "$work/windows.out"; then
    failures=$((failures + 1))
    echo "DIFFERS: $name (exit $linux_code on Linux, $windows_code on Windows)"
    diff <(od -c "$work/linux.out") <(od -c "$work/windows.out") | head -n 20
  fi
}

compare version --version
compare plz-dresden plz 01067
compare plz-unknown plz 00000
for contract in "$contracts"/*.lemo; do
  compare "check $(basename "$contract")" check "$contract" --today 01.07.2026 --hinweise
done
echo "$compared compared, $failures differ"
[ "$failures" -eq 0 ] && [ "$compared" -gt 3 ]
