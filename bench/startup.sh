#!/usr/bin/env bash
# Pelmor on Linux against the plainest Qt program with the same windows
# (bench/BareDialog.cpp), both with 500 callers, 500 black-listed names and
# 500 destinations, on an Xvfb of its own, timed from outside by the X
# server's map and drawing of their windows (bench/x11/FirstDrawWatch.cpp):
#  - start-up: from the fork to the main window's first drawing after its
#    map, and to its last drawing before 300 ms without any ("drawn"); the
#    bare program's empty frame (bare_dialog --empty) is timed in the same
#    rounds, as the floor that Qt's own start puts under both;
#  - each list editor (相手先, 宛先): from the click on its button in the
#    drawn main window to the editor's first drawing, and drawn.
# Runs alternate (Pelmor, the bare dialog, the empty frame); printed are
# the medians of each, the median of the pair ratios, the ratio above the
# floor and the peak memory (VmHWM once drawn). A measurement, not a test:
# nothing here passes or fails.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs="${2:-41}"
source "$(dirname "$0")/common.sh"
for program in "$build/src/pelmor" "$build/bench/bare_dialog"; do
  [ -x "$program" ] || { echo "no $program: build $build first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  [ -z "${BENCH_KEEP:-}" ] || { mkdir -p "$BENCH_KEEP" && cp "$work"/*.txt "$BENCH_KEEP"/; }; rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

build_watcher "$work/watch"
# Pelmor keeps its files next to itself: a copy of it in a folder with the
# lists.
mkdir "$work/pelmor" "$work/bare" "$work/runtime"
chmod 700 "$work/runtime"
cp "$build/src/pelmor" "$work/pelmor/"
write_lists "$work/pelmor"
write_lists "$work/bare"

source "$bench_source/../tests/windows/own-xvfb.sh"
start_xvfb "$work/display" || { xvfb=${xvfb_pid:-}; exit 1; }
xvfb=$xvfb_pid
export DISPLAY="$xvfb_display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY

pelmor=("$work/pelmor/pelmor")
bare=("$build/bench/bare_dialog" "$work/bare")
empty=("$build/bench/bare_dialog" --empty)
run_rounds "$work" "$runs"

echo "Linux, Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), Xvfb; $runs alternating pairs each"
print_figures "$work" pelmor
