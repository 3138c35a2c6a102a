#!/usr/bin/env bash
# Writes the uninstaller's list of what the setup installs, from the program folder it packs:
# every file, then every folder, deepest first, each removed only when nothing else is left in it.
# usage: installed-files.sh PROGRAM_FOLDER OUTPUT.nsh
set -euo pipefail
folder=$1 output=$2
nsis_path() {
  local path=${1#./}
  case $path in *'"'* | *'`'*) echo "installed-files.sh: cannot list '$path'" >&2; exit 1 ;; esac
  path=${path//\$/\$\$}
  printf '%s' "${path//\//\\}"
}
{
  echo "; Made by packaging/windows/installed-files.sh from the program folder."
  while IFS= read -r -d '' file; do
    printf 'Delete "$INSTDIR\\%s"\n' "$(nsis_path "$file")"
  done < <(cd "$folder" && find . -type f -print0 | sort -z)
  while IFS= read -r -d '' dir; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(nsis_path "$dir")"
  done < <(cd "$folder" && find . -mindepth 1 -type d -printf '%d %p\0' | sort -z -k1,1nr -k2 | sed -z 's/^[0-9]* //')
} >"$output"
