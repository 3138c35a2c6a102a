#!/usr/bin/env bash
# The setup installs silently into a fresh Wine prefix: Program Files\LEMO with a working
# lemo.exe that leaves its updates to a new setup, the .lemo file type, the Start-menu entry and
# the entry in the list of apps (publisher, size); its uninstaller removes all of that again.
# usage: installer.sh SETUP_EXE VERSION
set -euo pipefail
setup=$1 version=$2
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
wineboot -i >/dev/null 2>&1
wine "$setup" /S
wineserver -w
program_files=$(wine cmd /c echo %ProgramW6432% | tr -d '\r')
folder=$(winepath -u "$program_files\\LEMO")
[ -f "$folder/lemo.exe" ] || { echo "no lemo.exe in $folder"; exit 1; }
answer=$(wine "$folder/lemo.exe" --version | tr -d '\r')
[ "$answer" = "LEMO v $version" ] || { echo "installed lemo.exe answers '$answer'"; exit 1; }

# The installed copy is the setup's: its update is left to a new setup, and says so.
status=0
refusal=$(wine "$folder/lemo.exe" update 2>&1 >/dev/null) || status=$?
[ "$status" -ne 0 ] && printf '%s' "$refusal" | grep -q "mit dem neuen Setup" ||
  { echo "lemo.exe update in the installed copy: exit $status, '$refusal'"; exit 1; }

query() { wine reg query "$1" /v "$2" /reg:64 2>/dev/null | tr -d '\r' | awk -v v="$2" '$1 == v {sub(/^ *[^ ]+ +[^ ]+ +/, ""); print}'; }
classes='HKEY_LOCAL_MACHINE\Software\Classes'
uninstall='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\LEMO'
[ "$(query "$classes\\.lemo" "")" = "LEMO.Vertrag" ] || [ "$(wine reg query "$classes\\.lemo" /reg:64 | tr -d '\r' | grep -c 'LEMO.Vertrag')" -ge 1 ] ||
  { echo ".lemo is not registered"; exit 1; }
wine reg query "$classes\\LEMO.Vertrag\\shell\\open\\command" /reg:64 | tr -d '\r' | grep -qF 'lemo.exe" "%1"' ||
  { echo "no open command for .lemo"; exit 1; }
[ "$(query "$uninstall" DisplayName)" = "LEMO" ] || { echo "not in the list of apps"; exit 1; }
[ "$(query "$uninstall" DisplayVersion)" = "$version" ] || { echo "wrong version in the list of apps"; exit 1; }
# The shipped lemo.ini names no chamber: the publisher is LEMO. The size is the folder's, in KiB.
[ "$(query "$uninstall" Publisher)" = "LEMO" ] || { echo "publisher '$(query "$uninstall" Publisher)'"; exit 1; }
size=$(query "$uninstall" EstimatedSize)
size_kib=$(du -sk "$folder" | cut -f1)
[ -n "$size" ] && [ $((size)) -gt $((size_kib / 2)) ] && [ $((size)) -le $((size_kib * 2)) ] ||
  { echo "EstimatedSize '$size' for a folder of $size_kib KiB"; exit 1; }
start_menu=$(winepath -u "$(wine cmd /c echo %ProgramData% | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs\\LEMO")
[ -f "$start_menu/LEMO.lnk" ] || { echo "no Start-menu entry in $start_menu"; exit 1; }

wine "$folder/Deinstallieren.exe" /S
# The uninstaller copies itself away and removes the folder in the background: wait for that.
wineserver -w
[ ! -e "$folder" ] || { echo "$folder is still there after uninstalling"; exit 1; }
if wine reg query "$uninstall" /reg:64 >/dev/null 2>&1; then echo "still in the list of apps"; exit 1; fi
if wine reg query "$classes\\LEMO.Vertrag" /reg:64 >/dev/null 2>&1; then echo ".lemo type still registered"; exit 1; fi
[ ! -e "$start_menu" ] || { echo "Start-menu entry left behind"; exit 1; }
echo "installed, answered '$answer', uninstalled"
