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
mkdir -p "$data_home/icons/hicolor/scalable/apps"
install -m 0644 "$root/src/res/icon/pelmor.svg" "$data_home/icons/hicolor/scalable/apps/pelmor.svg"

# The Exec key names the program as one quoted argument. Inside the quotes
# ", `, $ and \ take a backslash; then the value is escaped as any string
# value is (\ doubled, a line break as \n, a tab as \t, a carriage return
# as \r), and % is doubled, since it starts a field code.
exec_argument() {
  local s=$1
  s=${s//\\/\\\\}
  s=${s//\"/\\\"}
  s=${s//\`/\\\`}
  s=${s//\$/\\\$}
  s=${s//\\/\\\\}
  s=${s//$'\n'/\\n}
  s=${s//$'\t'/\\t}
  s=${s//$'\r'/\\r}
  s=${s//%/%%}
  printf '"%s"' "$s"
}
exec_line="Exec=$(exec_argument "$folder/pelmor")"
mkdir -p "$data_home/applications"
entry="$data_home/applications/pelmor.desktop"
while IFS= read -r line; do
  if [ "$line" = 'Exec=@EXEC@' ]; then printf '%s\n' "$exec_line"; else printf '%s\n' "$line"; fi
done < "$root/packaging/pelmor.desktop.in" > "$entry"
chmod 0644 "$entry"
command -v update-desktop-database >/dev/null && update-desktop-database -q "$data_home/applications" || true
echo "Pelmor is in $folder and in the desktop's menu ($data_home/applications/pelmor.desktop)."
