#!/usr/bin/env bash
# Start-up of Pelmor against a bare Qt dialog with as many widgets, side by
# side, both with 500 callers and 500 destinations: median wall time from
# process start to the window shown with its lists and the event loop idle,
# and median peak memory, with the ratios.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-21}"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" XDG_RUNTIME_DIR="$data"

# 500 callers and 500 destinations, code page 932, CR LF.
for i in $(seq 1000 1499); do printf '株式会社ペルモア%d\r\n' "$i"; done | iconv -f UTF-8 -t CP932 > "$data/PelmorWhite.lst"
for i in $(seq 1000 1499); do printf '営業部%d\tuser%d@example.com\r\n' "$i" "$i"; done | iconv -f UTF-8 -t CP932 > "$data/PelmorDist.lst"

run_once() {
  # The launch time is taken by the shell just before exec, on the same
  # monotonic clock the probe reads.
  python3 - "$1" "$data" <<'PY'
import os, subprocess, sys, time
probe, data = sys.argv[1], sys.argv[2]
launched = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
out = subprocess.run([probe, data, str(launched)], capture_output=True, text=True).stdout
print(out.strip())
PY
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: > "$data/pelmor.txt"; : > "$data/bare.txt"
for _ in $(seq "$runs"); do
  run_once "$build/bench/pelmor_startup_probe" >> "$data/pelmor.txt"
  run_once "$build/bench/bare_dialog_probe" >> "$data/bare.txt"
done
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | median; }
p_ms=$(field startup_ms "$data/pelmor.txt"); b_ms=$(field startup_ms "$data/bare.txt")
p_kb=$(field peak_rss_kb "$data/pelmor.txt"); b_kb=$(field peak_rss_kb "$data/bare.txt")
echo "runs: $runs each, alternating; platform: $QT_QPA_PLATFORM"
echo "pelmor:      ${p_ms} ms, ${p_kb} KiB peak"
echo "bare dialog: ${b_ms} ms, ${b_kb} KiB peak"
awk -v a="$p_ms" -v b="$b_ms" -v c="$p_kb" -v d="$b_kb" 'BEGIN {printf "ratio: time %.2f, memory %.2f\n", a / b, c / d}'
