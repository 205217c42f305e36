#!/usr/bin/env bash
# Measures the longest mailto: URL that Wine's ShellExecuteW takes without
# ending the calling program, in UTF-16 characters, in a throwaway Wine
# prefix whose mail program does nothing. ShellUrlOpener's bound
# (src/platform/win32/UrlOpenerWin32.cpp) must stay well below it.
#   bash tests/windows/measure-shell-url-limit.sh [build-windows]
set -euo pipefail
build="${1:-build-windows}"
probe="$(cd "$build" && pwd)/tests/windows/shell_url_probe.exe"
[ -f "$probe" ] || { echo "no $probe: build the Windows tree first" >&2; exit 1; }
WINEPREFIX="$(mktemp -d)"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
unset DISPLAY WAYLAND_DISPLAY
wineboot -i >/dev/null 2>&1
wine reg add 'HKLM\Software\Classes\mailto\shell\open\command' /ve /f \
  /d "\"$(winepath -w "$probe")\" --handler \"%1\"" >/dev/null 2>&1
opens() { wine "$probe" "$1" 2>/dev/null | tr -d '\r' | grep -qx "opened $1"; }
low=64 high=8192
opens "$low" || { echo "even $low characters fail" >&2; exit 1; }
if opens "$high"; then echo "$high characters and more open"; exit 0; fi
while ((high - low > 1)); do
  mid=$(((low + high) / 2))
  if opens "$mid"; then low=$mid; else high=$mid; fi
done
echo "longest URL that opens: $low UTF-16 characters ($high fails); $(wine --version)"
