#!/usr/bin/env bash
# Two copies of the real program on one folder, as on two desks (each with
# a lock folder of its own, as on two PCs), driven through an X display of
# their own: each registers a caller, and the caller list keeps both names.
#   two_desks_one_folder.sh PELMOR
set -euo pipefail
program="$1"
work=$(mktemp -d)
dir="$work/pelmor"
mkdir -p "$dir" "$work/deskA" "$work/deskB"
cp "$program" "$dir/pelmor"
printf 'Sato\r\n' >"$dir/PelmorWhite.lst"

pids=()
xvfb_pid=
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/../windows/own-xvfb.sh"
start_xvfb "$work/display" || fail "no display"
export DISPLAY="$xvfb_display" QT_QPA_PLATFORM=xcb
# On a real X display, the X keyboard library (libxkbcommon-x11) hands
# strndup a name that is not NUL-terminated, which ASan's strict string
# checks report at start; it is not ours, and strndup reads no further
# than it is told.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"

# Starts a copy with its own lock folder and prints its window's id.
start_desk() {
  XDG_RUNTIME_DIR="$1" "$dir/pelmor" >/dev/null 2>&1 &
  pids+=($!)
  local pid=$! window attempt
  for attempt in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}
# The focus starts in 宛先; Tab goes to 相手先, the name is typed, and Tab
# leaves the box, which registers it.
register_caller() {
  xdotool windowfocus --sync "$1"
  xdotool key --delay 50 Tab
  xdotool type --delay 30 "$2"
  xdotool key --delay 50 Tab
}
wait_for_line() {
  local attempt
  for attempt in $(seq 50); do
    grep -q "^$1"$'\r'"\$" "$dir/PelmorWhite.lst" && return 0
    sleep 0.1
  done
  return 1
}

deskA=$(start_desk "$work/deskA") || fail "desk A did not show its window"
deskB=$(start_desk "$work/deskB") || fail "desk B did not show its window"
register_caller "$deskA" FromA
wait_for_line FromA || fail "desk A did not register its caller: $(od -c "$dir/PelmorWhite.lst")"
register_caller "$deskB" FromB
wait_for_line FromB || fail "desk B did not register its caller: $(od -c "$dir/PelmorWhite.lst")"

expected=$'FromA\r\nFromB\r\nSato\r\n'
[ "$(cat "$dir/PelmorWhite.lst"; echo x)" = "${expected}x" ] ||
  fail "the caller list holds $(od -c "$dir/PelmorWhite.lst")"
[ -f "$dir/PelmorLists.lock" ] || fail "no lock file beside the lists"
echo "both desks' callers are in the list"
