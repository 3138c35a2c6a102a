#!/usr/bin/env bash
# The setup and its uninstaller touch only their own files, in a fresh Wine prefix:
# - a folder that already holds other files is refused (exit 2), and stays as it was;
# - while LEMO runs, neither the setup (exit 3) nor the uninstaller replaces or removes anything;
# - installed into an empty folder, then given files of the user's own (beside the program and in
#   one of its folders), a second setup over it is accepted, and the uninstaller removes exactly
#   the installed files and the folders left empty: the user's files stay.
# usage: uninstaller-keeps-other-files.sh SETUP_EXE PROGRAM_FOLDER (the folder the setup packed)
set -euo pipefail
setup=$1 packed=$2
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
wineboot -i >/dev/null 2>&1
fail() { echo "$*"; exit 1; }
drive_c="$WINEPREFIX/drive_c"

# The files the setup packed, relative to the program folder.
mapfile -t installed < <(cd "$packed" && find . -type f | sed 's|^\./||' | sort)
[ ${#installed[@]} -gt 0 ] || fail "no files in $packed"

# 1. A folder with other files in it is refused.
mkdir -p "$drive_c/Daten/Buchhaltung"
echo "nicht löschen" >"$drive_c/Daten/wichtig.txt"
echo "Bilanz" >"$drive_c/Daten/Buchhaltung/bilanz.txt"
status=0
wine "$setup" /S '/D=C:\Daten' || status=$?
wineserver -w
[ "$status" -eq 2 ] || fail "setup into a folder with other files: exit $status, expected 2"
[ "$(cd "$drive_c/Daten" && find . | sort | tr '\n' ' ')" = ". ./Buchhaltung ./Buchhaltung/bilanz.txt ./wichtig.txt " ] ||
  fail "the refused folder changed: $(cd "$drive_c/Daten" && find . | tr '\n' ' ')"

# 2. Into an empty (new) folder it installs.
folder="$drive_c/Programme/LEMO"
wine "$setup" /S '/D=C:\Programme\LEMO' || fail "setup into a new folder: exit $?"
wineserver -w
for file in "${installed[@]}"; do
  [ -f "$folder/$file" ] || fail "$file was not installed"
done
[ -f "$folder/Deinstallieren.exe" ] || fail "no uninstaller"

# 3. While LEMO runs, nothing is replaced or removed.
temp=$(winepath -u "$(wine cmd /c echo %TEMP% | tr -d '\r')")
rm -f "$temp"/LEMO-*.lock
wine "$folder/lemo.exe" -platform offscreen >/dev/null 2>&1 &
running=$!
for _ in $(seq 1 600); do
  compgen -G "$temp/LEMO-*.lock" >/dev/null && break
  kill -0 "$running" 2>/dev/null || fail "lemo.exe ended at once"
  sleep 0.1
done
compgen -G "$temp/LEMO-*.lock" >/dev/null || fail "lemo.exe did not start within a minute"
touch -d '2001-01-01' "$folder/lemo.exe"
status=0
wine "$setup" /S '/D=C:\Programme\LEMO' || status=$?
[ "$status" -eq 3 ] || fail "setup while LEMO runs: exit $status, expected 3"
[ "$(stat -c %Y "$folder/lemo.exe")" = "$(date -d '2001-01-01' +%s)" ] || fail "setup replaced the running lemo.exe"
status=0
# _?= keeps the uninstaller in place and waits for it, so its exit code is its own.
wine "$folder/Deinstallieren.exe" /S '_?=C:\Programme\LEMO' || status=$?
[ "$status" -eq 3 ] || fail "uninstaller while LEMO runs: exit $status, expected 3"
[ -f "$folder/lemo.exe" ] || fail "uninstaller removed lemo.exe while it ran"
wineserver -k >/dev/null 2>&1 || true
wait "$running" 2>/dev/null || true

# 4. The user's files beside the program and in one of its folders; a second setup goes over it.
echo "nicht löschen" >"$folder/wichtig.txt"
mkdir -p "$folder/Buchhaltung"
echo "Bilanz" >"$folder/Buchhaltung/bilanz.txt"
subfolder=$(cd "$packed" && find . -mindepth 1 -type d | sed 's|^\./||' | sort | head -n 1)
[ -n "$subfolder" ] || fail "the program folder has no folder"
echo "eigene Datei" >"$folder/$subfolder/eigene-datei.txt"
wine "$setup" /S '/D=C:\Programme\LEMO' || fail "setup over an earlier installation: exit $?"
wineserver -w

# 5. The uninstaller takes its own files and leaves the user's.
wine "$folder/Deinstallieren.exe" /S
wineserver -w
for file in "${installed[@]}" Deinstallieren.exe setup-installation.txt; do
  [ ! -e "$folder/$file" ] || fail "$file is still there after uninstalling"
done
[ "$(cat "$folder/wichtig.txt")" = "nicht löschen" ] || fail "wichtig.txt is gone"
[ "$(cat "$folder/Buchhaltung/bilanz.txt")" = "Bilanz" ] || fail "Buchhaltung/bilanz.txt is gone"
[ "$(cat "$folder/$subfolder/eigene-datei.txt")" = "eigene Datei" ] || fail "$subfolder/eigene-datei.txt is gone"
# Of the program's folders only the one holding a file of the user's stays.
left=$(cd "$folder" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./Buchhaltung ./Buchhaltung/bilanz.txt ./$subfolder ./$subfolder/eigene-datei.txt ./wichtig.txt " ] ||
  fail "left after uninstalling: $left"
echo "refused a folder with other files, waited for a running LEMO, uninstalled only its own files"
