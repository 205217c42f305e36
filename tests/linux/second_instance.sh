#!/usr/bin/env bash
# The real program, copied into a directory of its own: it keeps its data
# next to itself, a second start ends at once and leaves the first running.
set -euo pipefail
program="$1"
dir=$(mktemp -d)
# SIGTERM closes the first copy as Alt+F4 does: it saves its settings
# into the folder on its way out, so the folder goes once it has ended.
trap 'kill "$first" 2>/dev/null || true; wait "$first" 2>/dev/null || true; rm -rf "$dir"' EXIT
cp "$program" "$dir/pelmor"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$dir"

"$dir/pelmor" &
first=$!
for _ in $(seq 100); do
  [ -s "$dir/Pelmor.ini" ] && break
  sleep 0.1
done
grep -q 'DonationsLink=1' "$dir/Pelmor.ini" || { echo "the first copy did not start"; exit 1; }

start=$(date +%s%N)
timeout 10 "$dir/pelmor"
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
kill -0 "$first" || { echo "the first copy has gone"; exit 1; }
echo "second copy ended after ${elapsed_ms} ms; first copy still running"
[ "$elapsed_ms" -lt 5000 ]
