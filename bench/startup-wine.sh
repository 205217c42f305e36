#!/usr/bin/env bash
# Start-up of Pelmor.exe under Wine against a bare Win32 dialog with the
# same controls (bench/win32/BareDialog.cpp), runs alternating, both with
# 500 callers and 500 destinations: median time from process creation to
# the main window shown with the program idle, median peak working set,
# their ratios, and the size of Pelmor.exe. bench/win32/StartupLauncher.cpp
# starts each program and measures it from the Windows side.
#   bench/startup-wine.sh [WINDOWS_BUILD_DIR] [RUNS]
# Works on a copy of the build's window-test Wine prefix (it has the dialog
# font) with a Wine server of its own, kept running (warm) for all runs, on
# an Xvfb of its own.
set -euo pipefail
build=$(cd "${1:-build-windows}" && pwd)
runs="${2:-21}"
source_dir=$(cd "$(dirname "$0")" && pwd)
[ -f "$build/src/Pelmor.exe" ] || { echo "no $build/src/Pelmor.exe: run scripts/test-windows.sh first" >&2; exit 1; }
[ -f "$build/wineprefix-gui/pelmor-gui-ready" ] || { echo "no window-test prefix in $build: run scripts/test-windows.sh first" >&2; exit 1; }

work=$(mktemp -d)
xvfb=
cleanup() {
  WINEPREFIX="$work/prefix" wineserver -k >/dev/null 2>&1 || true
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

cxx=i686-w64-mingw32-g++-posix
flags=(-std=c++20 -O2 -static -municode)
"$cxx" "${flags[@]}" -o "$work/launcher.exe" "$source_dir/win32/StartupLauncher.cpp" -lpsapi
mkdir "$work/pelmor" "$work/bare"
i686-w64-mingw32-windres "$source_dir/win32/BareDialog.rc" -O coff -o "$work/bare-manifest.o"
"$cxx" "${flags[@]}" -mwindows -o "$work/bare/Bare.exe" "$source_dir/win32/BareDialog.cpp" "$work/bare-manifest.o" \
  -lcomctl32
cp "$build/src/Pelmor.exe" "$work/pelmor/Pelmor.exe"
# 500 callers and 500 destinations, code page 932, CR LF.
for dir in "$work/pelmor" "$work/bare"; do
  for i in $(seq 1000 1499); do printf '株式会社ペルモア%d\r\n' "$i"; done | iconv -f UTF-8 -t CP932 >"$dir/PelmorWhite.lst"
  for i in $(seq 1000 1499); do printf '営業部%d\tuser%d@example.com\r\n' "$i" "$i"; done |
    iconv -f UTF-8 -t CP932 >"$dir/PelmorDist.lst"
done

cp -a "$build/wineprefix-gui" "$work/prefix"
source "$source_dir/../tests/windows/own-xvfb.sh"
start_xvfb "$work/display" || { xvfb=${xvfb_pid:-}; exit 1; }
xvfb=$xvfb_pid
export DISPLAY="$xvfb_display" WINEPREFIX="$work/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WAYLAND_DISPLAY
wineserver -p
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
run_once() { timeout 60 wine "$work/launcher.exe" "$(windows_path "$1")" | tr -d '\r'; }
# One start of each first: the server, the Wine desktop and the font cache
# warm, not counted.
run_once "$work/pelmor/Pelmor.exe" >/dev/null
run_once "$work/bare/Bare.exe" >/dev/null

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
: >"$work/pelmor.txt"
: >"$work/bare.txt"
for _ in $(seq "$runs"); do
  run_once "$work/pelmor/Pelmor.exe" >>"$work/pelmor.txt"
  run_once "$work/bare/Bare.exe" >>"$work/bare.txt"
done
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | median; }
p_ms=$(field startup_ms "$work/pelmor.txt")
b_ms=$(field startup_ms "$work/bare.txt")
p_kb=$(field peak_rss_kb "$work/pelmor.txt")
b_kb=$(field peak_rss_kb "$work/bare.txt")
echo "runs: $runs each, alternating; $(wine --version), warm server"
echo "Pelmor.exe:  ${p_ms} ms, ${p_kb} KiB peak"
echo "bare dialog: ${b_ms} ms, ${b_kb} KiB peak"
awk -v a="$p_ms" -v b="$b_ms" -v c="$p_kb" -v d="$b_kb" 'BEGIN {printf "ratio: time %.2f, memory %.2f\n", a / b, c / d}'
kib() { echo "$(($(stat -c %s "$1") / 1024)) KiB"; }
echo "Pelmor.exe: $(kib "$build/src/Pelmor.exe") (its debug information, Pelmor.debug: $(kib "$build/src/Pelmor.debug")); bare dialog: $(kib "$work/bare/Bare.exe")"
