#!/usr/bin/env bash
# Times the whole `lemo print` of the sample contract against merging the same form data into the
# same form with pdftk (fill_form ... flatten), side by side in one run, and reports the ratio,
# the PDF sizes and the peak memory of both.
#   bench/print.sh [RUNS]      (default 10 runs each; builds a release tree in build-bench/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
# shellcheck source=bench/release-build.sh
source "$root/bench/release-build.sh"
sample="$root/tests/data/contracts/complete.lemo"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_DATA_HOME"

# One print first: the form data and the form copy pdftk merges.
"$lemo" print "$sample" --out "$work/lemo.pdf" --fdf "$work/out.fdf" >/dev/null
[ -f "$work/lemo07.pdf" ] || { echo "lemo print wrote no form copy" >&2; exit 1; }

seconds() { # command... -> wall seconds of RUNS runs
  local start end
  start=$(date +%s.%N)
  for _ in $(seq "$runs"); do "$@" >/dev/null 2>&1; done
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
[ -x /usr/bin/time ] || { echo "bench/print.sh needs /usr/bin/time (Debian package time)" >&2; exit 1; }
peak_kb() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ {gsub(/ /,"",$2); print $2}'; }

lemo_s=$(seconds "$lemo" print "$sample" --out "$work/lemo.pdf" --fdf "$work/out.fdf")
pdftk_s=$(seconds pdftk "$work/lemo07.pdf" fill_form "$work/out.fdf" output "$work/pdftk.pdf" flatten)
lemo_kb=$(peak_kb "$lemo" print "$sample" --out "$work/lemo.pdf" --fdf "$work/out.fdf")
pdftk_kb=$(peak_kb pdftk "$work/lemo07.pdf" fill_form "$work/out.fdf" output "$work/pdftk.pdf" flatten)

printf 'runs each:            %d\n' "$runs"
per_run() { awk -v s="$1" -v n="$runs" 'BEGIN { print s * 1000 / n }'; }
printf 'lemo print:            %.1f ms per run, peak %d KB, PDF %d bytes\n' \
  "$(per_run "$lemo_s")" "$lemo_kb" "$(stat -c %s "$work/lemo.pdf")"
printf 'pdftk fill_form:       %.1f ms per run, peak %d KB, PDF %d bytes\n' \
  "$(per_run "$pdftk_s")" "$pdftk_kb" "$(stat -c %s "$work/pdftk.pdf")"
printf 'time ratio lemo/pdftk: %.3f (aim: below 0.1)\n' "$(awk -v a="$lemo_s" -v b="$pdftk_s" 'BEGIN { print a / b }')"
