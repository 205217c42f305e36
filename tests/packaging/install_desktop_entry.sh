#!/usr/bin/env bash
# The desktop entry installs the program, its icon and a menu entry whose
# Exec names the installed program, also in a folder with a space.
set -euo pipefail
root="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_DATA_HOME="$home/data" bash "$root/scripts/install-desktop-entry.sh" "$home/My Pelmor" >/dev/null
entry="$home/data/applications/pelmor.desktop"
test -x "$home/My Pelmor/pelmor"
test -s "$home/data/icons/hicolor/256x256/apps/pelmor.png"
grep -qx "Exec=\"$home/My Pelmor/pelmor\"" "$entry"
grep -qx 'Icon=pelmor' "$entry"
grep -qx 'Name\[ja\]=ペルモア' "$entry"
echo "desktop entry: $entry"
