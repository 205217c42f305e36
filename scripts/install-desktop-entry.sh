#!/usr/bin/env bash
# Puts a built Pelmor into a folder of the user's own (it keeps its lists
# and settings next to itself, so the folder must be writable), and adds
# it to the desktop's menu with its icon.
#   scripts/install-desktop-entry.sh [FOLDER [PROGRAM]]
# FOLDER defaults to ~/.local/share/pelmor, PROGRAM to the one that
# scripts/build.sh makes, build/src/pelmor; give PROGRAM for a build made
# elsewhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
folder="${1:-$data_home/pelmor}"
if [ -n "${2:-}" ]; then
  program="$2"
  [ -x "$program" ] || { echo "no built Pelmor at $program" >&2; exit 1; }
else
  program="$root/build/src/pelmor"
  [ -x "$program" ] || { echo "build Pelmor first: bash scripts/build.sh" >&2; exit 1; }
fi

mkdir -p "$folder"
install -m 0755 "$program" "$folder/pelmor"
for size in 16 32 48 64 128 256; do
  mkdir -p "$data_home/icons/hicolor/${size}x${size}/apps"
  install -m 0644 "$root/src/res/icon/icon-$size.png" "$data_home/icons/hicolor/${size}x${size}/apps/pelmor.png"
done

# The Exec key quotes the path; inside the quotes ", `, $ and \ are escaped.
exec_path=$(printf '%s' "$folder/pelmor" | sed -e 's/[\\"`$]/\\\\&/g')
mkdir -p "$data_home/applications"
sed -e "s|@EXEC@|\"${exec_path//|/\\|}\"|" "$root/packaging/pelmor.desktop.in" > "$data_home/applications/pelmor.desktop"
chmod 0644 "$data_home/applications/pelmor.desktop"
command -v update-desktop-database >/dev/null && update-desktop-database -q "$data_home/applications" || true
echo "Pelmor is in $folder and in the desktop's menu ($data_home/applications/pelmor.desktop)."
