#!/usr/bin/env bash
# Pelmor.exe under Wine against the plainest Win32 program with the same
# windows (bench/win32/BareDialog.cpp), both with 500 callers, 500
# black-listed names and 500 destinations, timed from outside by the X
# server's map and drawing of their windows (bench/x11/FirstDrawWatch.cpp,
# the same watcher as bench/startup.sh uses):
#  - start-up: from the fork of `wine PROGRAM` to the main window's first
#    drawing after its map, and to its last drawing before 300 ms without
#    any ("drawn"); the bare program's empty frame (Bare.exe /empty) is
#    timed in the same rounds, as the floor that Wine's own start of a
#    process puts under both;
#  - each list editor (相手先, 宛先): from the click on its button in the
#    drawn main window to the editor's first drawing, and drawn.
# Runs alternate (Pelmor.exe, the bare dialog, the empty frame); printed
# are the medians, the median of the pair ratios, the ratio above the floor
# and the peak memory (VmHWM of the Wine process once drawn). A
# measurement, not a test.
#   bench/startup-wine.sh [WINDOWS_BUILD_DIR] [RUNS]
# Works on a copy of the build's window-test Wine prefix (it has the dialog
# font, and the X11 driver's Managed off) with a Wine server of its own on
# an Xvfb of its own; the server and Wine's desktop process (explorer.exe)
# are kept running for all runs, so that no run pays for their start.
set -euo pipefail
build=$(cd "${1:-build-windows}" && pwd)
runs="${2:-41}"
source "$(dirname "$0")/common.sh"
[ -f "$build/src/Pelmor.exe" ] || { echo "no $build/src/Pelmor.exe: run scripts/test-windows.sh first" >&2; exit 1; }
[ -f "$build/wineprefix-gui/pelmor-gui-ready" ] || { echo "no window-test prefix in $build: run scripts/test-windows.sh first" >&2; exit 1; }

work=$(mktemp -d)
xvfb=
stay=
cleanup() {
  if [ -n "$stay" ]; then
    kill "$stay" 2>/dev/null || true
    wait "$stay" 2>/dev/null || true
  fi
  WINEPREFIX="$work/prefix" wineserver -k >/dev/null 2>&1 || true
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  [ -z "${BENCH_KEEP:-}" ] || { mkdir -p "$BENCH_KEEP" && cp "$work"/*.txt "$BENCH_KEEP"/; }
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

build_watcher "$work/watch"
cxx=i686-w64-mingw32-g++-posix
flags=(-std=c++20 -O2 -static -municode -DUNICODE -D_UNICODE -DNOMINMAX -Wall -Wextra -Werror)
mkdir "$work/pelmor" "$work/bare"
i686-w64-mingw32-windres "$bench_source/win32/BareDialog.rc" -O coff -o "$work/bare-manifest.o"
# The bare program takes its templates from the build's own resource
# library, so that it has the program's controls exactly.
"$cxx" "${flags[@]}" -mwindows -I "$bench_source/../src" -I "$build/generated" -o "$work/bare/Bare.exe" \
  "$bench_source/win32/BareDialog.cpp" "$work/bare-manifest.o" "$build/src/res/libpelmor_res.a" -lcomctl32
"$cxx" "${flags[@]}" -o "$work/stay.exe" "$bench_source/win32/StayUp.cpp"
cp "$build/src/Pelmor.exe" "$work/pelmor/Pelmor.exe"
write_lists "$work/pelmor"
write_lists "$work/bare"

cp -a "$build/wineprefix-gui" "$work/prefix"
source "$bench_source/../tests/windows/own-xvfb.sh"
start_xvfb "$work/display" || { xvfb=${xvfb_pid:-}; exit 1; }
xvfb=$xvfb_pid
export DISPLAY="$xvfb_display" WINEPREFIX="$work/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WAYLAND_DISPLAY
wineserver -p
# A process without a window that lives through all runs keeps Wine's
# desktop process and services up between them.
wine "$work/stay.exe" &
stay=$!

pelmor=(wine "$work/pelmor/Pelmor.exe")
bare=(wine "$work/bare/Bare.exe")
empty=(wine "$work/bare/Bare.exe" /empty)
run_rounds "$work" "$runs"

echo "$(wine --version), warm server and desktop process, Xvfb; $runs alternating rounds each"
print_figures "$work" Pelmor.exe
kib() { echo "$(($(stat -c %s "$1") / 1024)) KiB"; }
echo "Pelmor.exe: $(kib "$build/src/Pelmor.exe") (its debug information, Pelmor.debug: $(kib "$build/src/Pelmor.debug")); bare dialog: $(kib "$work/bare/Bare.exe")"
