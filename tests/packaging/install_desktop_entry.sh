#!/usr/bin/env bash
# The desktop entry installs the program, its icon and a menu entry whose
# Exec names the installed program, also in a folder with a space.
#   install_desktop_entry.sh SOURCE PROGRAM   (PROGRAM: the built pelmor)
set -euo pipefail
root="$1"
program="$2"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_DATA_HOME="$home/data" bash "$root/scripts/install-desktop-entry.sh" "$home/My Pelmor" "$program" >/dev/null
entry="$home/data/applications/pelmor.desktop"
test -x "$home/My Pelmor/pelmor"
cmp -s "$program" "$home/My Pelmor/pelmor"
test -s "$home/data/icons/hicolor/256x256/apps/pelmor.png"
grep -qx "Exec=\"$home/My Pelmor/pelmor\"" "$entry"
grep -qx 'Icon=pelmor' "$entry"
grep -qx 'Name\[ja\]=ペルモア' "$entry"
echo "desktop entry: $entry"
