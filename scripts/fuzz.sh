#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) in build-fuzz/,
# runs the fuzz tree's tests, then fuzzes each target for FUZZ_SECONDS
# (default 25) from a copy of its seeds in fuzz/corpus/, as many targets at
# a time as there are cores. Fails when a target crashes or breaks one of
# its properties; the input that did it is kept in
# build-fuzz/runs/TARGET/findings/, and running the target on that file
# shows it again:  build-fuzz/fuzz/fuzz_TARGET FILE
#   bash scripts/fuzz.sh [TARGET...]     (default: every target)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-25}
cores=$(nproc)

cmake -S . -B build-fuzz -G Ninja -DPELMOR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz --parallel
ctest --test-dir build-fuzz --output-on-failure --parallel "$cores"

if (($#)); then
  targets=("$@")
else
  targets=()
  for dir in fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi

runs=build-fuzz/runs
rm -rf "$runs"
mkdir -p "$runs"
# The list target writes files on every input: in memory, where there is
# such a place, so that fsync costs nothing.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/pelmor-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fuzz_one() {
  local name=$1 dir=$runs/$1
  mkdir -p "$dir/corpus" "$dir/findings"
  cp fuzz/corpus/"$name"/* "$dir/corpus/"
  if TMPDIR=$scratch build-fuzz/fuzz/fuzz_"$name" "$dir/corpus" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$dir/findings/" > "$dir/log" 2>&1; then
    echo 0 > "$dir/status"
  else
    echo 1 > "$dir/status"
  fi
}

running=0
for name in "${targets[@]}"; do
  [ -x build-fuzz/fuzz/fuzz_"$name" ] || { echo "no fuzz target fuzz_$name" >&2; exit 2; }
  if ((running >= cores)); then
    wait -n
    running=$((running - 1))
  fi
  fuzz_one "$name" &
  running=$((running + 1))
done
wait

failed=0
for name in "${targets[@]}"; do
  dir=$runs/$name
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log")
  if [ "$(cat "$dir/status")" = 0 ]; then
    echo "fuzz_$name: ${execs:-?} inputs in ${seconds} s (${rate:-?}/s), nothing found"
  else
    failed=1
    echo "fuzz_$name: FAILED; the input is in $dir/findings/:"
    ls "$dir/findings"
    tail -n 60 "$dir/log"
  fi
done
exit "$failed"
