#!/usr/bin/env bash
# `lemo.exe print` under Wine writes a finished contract whose text is the one the Linux build
# prints for the same contract (pdftotext on the Linux side reads both).
# usage: print-under-wine.sh LINUX_LEMO WINE_RUN LEMO_EXE CONTRACT
set -euo pipefail
linux=$1 wine_run=$2 exe=$3 contract=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/linux-data" "$work/windows-data"
XDG_DATA_HOME="$work/linux-data" "$linux" print "$contract" --out "$work/linux.pdf" --fdf "$work/linux.fdf" >/dev/null
printed=$(APPDATA="$work/windows-data" "$wine_run" "$exe" print "$contract" --out "$work/windows.pdf" --fdf "$work/windows.fdf")
# lemo.exe names the file the Windows way.
expected=$(winepath -w "$work/windows.pdf" 2>/dev/null)
[ "${printed%$'\r'}" = "$expected" ] || { echo "printed path '$printed', expected '$expected'"; exit 1; }
qpdf --check "$work/windows.pdf" >/dev/null
pdftotext -layout "$work/linux.pdf" "$work/linux.txt"
pdftotext -layout "$work/windows.pdf" "$work/windows.txt"
diff "$work/linux.txt" "$work/windows.txt"
# The contract's own values are there, not only the form's printed text: the company's name.
company=$(iconv -f WINDOWS-1252 -t UTF-8 "$contract" | sed -n '1s/\r$//p')
grep -qF "$company" "$work/windows.txt" || { echo "'$company' not in the Windows print"; exit 1; }
[ "$(qpdf --show-npages "$work/windows.pdf")" -ge 5 ]
echo "both prints read alike ($(wc -l <"$work/windows.txt") lines)"
