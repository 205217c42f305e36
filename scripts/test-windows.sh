#!/usr/bin/env bash
# Cross-builds Pelmor.exe and its tests with mingw-w64 (32-bit) in
# build-windows/ (or the folder in PELMOR_WINDOWS_BUILD) and runs every
# test under Wine twice: in a Japanese locale and in C.UTF-8. The tests check exact bytes, so passing in both shows
# that the program's output does not depend on the system's code page.
# The window tests run on real Windows controls, on an Xvfb display that
# this script starts and stops; the other tests run without a display.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${PELMOR_WINDOWS_BUILD:-build-windows}
# The Wine prefixes need the folder's full path; a relative one is taken
# from the project's root.
case $build in
  /*) build_path=$build ;;
  *) build_path=$PWD/$build ;;
esac
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMOR_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake -DPELMOR_TOOLKIT=Win32
cmake --build "$build" --parallel

# An X server of our own on a free display number, which it reports itself.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
prefixes=("$build_path/wineprefix" "$build_path/wineprefix-gui")
stop_display() {
  # Our Wine servers (and the Wine desktop on the display) end before the
  # display does.
  local prefix
  for prefix in "${prefixes[@]}"; do
    [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  done
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -f "$display_file"
}
trap stop_display EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export PELMOR_WINE_DISPLAY=":$(head -n1 "$display_file")"

# Both prefixes made now, and their Wine servers kept running for the whole
# run: a test program then starts in a tenth of a second instead of
# starting a server (and, for a window test, the Wine desktop) of its own.
"$build/wine-run.sh" "$build/tests/framework/combo_box_items_test.exe" --gtest_list_tests >/dev/null
PELMOR_WINE_GUI=1 "$build/wine-run.sh" "$build/tests/framework/combo_box_items_test.exe" \
  --gtest_list_tests >/dev/null
for prefix in "${prefixes[@]}"; do
  # The server that made the prefix ends first; a second would not start.
  WINEPREFIX="$prefix" wineserver -w
  WINEPREFIX="$prefix" wineserver -p
done
# One program in each, alone, starts the new servers' services; the first
# tests would otherwise start them all at once and wait for each other.
"$build/wine-run.sh" "$build/tests/framework/combo_box_items_test.exe" --gtest_list_tests >/dev/null
PELMOR_WINE_GUI=1 "$build/wine-run.sh" "$build/tests/framework/combo_box_items_test.exe" \
  --gtest_list_tests >/dev/null

# Wine 8 now and then crashes while a test program exits, after its test
# has passed; such a test runs once more before it counts as failed. A
# fault of ours fails both times.
for lang in ja_JP.UTF-8 C.UTF-8; do
  echo "== Windows tests under Wine, LANG=$lang"
  PELMOR_WINE_LANG=$lang ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 120 \
    --repeat until-pass:2
done
