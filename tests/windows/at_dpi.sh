#!/usr/bin/env bash
# Runs a window test program under Wine at another display scale: the
# window tests' prefix's LogPixels (HKCU\Control Panel\Desktop, which Wine
# reads as each program starts) set to DPI for the run and put back after
# it. Only window tests run in that prefix, one at a time (CTest's lock on
# the display), so no other test starts while it is set.
#   at_dpi.sh WINE_RUN DPI PROGRAM [ARG...]
# PELMOR_EXPECTED_DPI tells the program the scale it should find. Without
# a display of the window tests (PELMOR_WINE_DISPLAY) there is no such
# prefix: the test is skipped (77).
set -euo pipefail
wine_run="$1" dpi="$2"
shift 2
[ -n "${PELMOR_WINE_DISPLAY:-}" ] || { echo "no display for the window tests" >&2; exit 77; }
export PELMOR_WINE_GUI=1
key='HKCU\Control Panel\Desktop'

# The prefix is made (if it is not yet) by this first run, which also reads
# the value there now.
before=$("$wine_run" reg query "$key" /v LogPixels 2>/dev/null | awk '$1 == "LogPixels" {print $3}' || true)
restore() {
  if [ -n "$before" ]; then
    "$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$((before))" /f >/dev/null 2>&1 || true
  else
    "$wine_run" reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true
  fi
}
trap restore EXIT
trap "exit 1" INT TERM
"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
PELMOR_EXPECTED_DPI=$dpi "$wine_run" "$@"
