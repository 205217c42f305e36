#!/usr/bin/env bash
# The desktop entry installs the program, its icons and a menu entry that
# desktop-file-validate accepts, whose Exec names the installed program:
# in a folder with a space, in one whose name holds the characters that
# the Exec key must escape (", `, $, \) and others a shell would take
# (&, ', ;), and in one with a %. GLib's own reading of the entry (gio
# launch, as the desktops start it) must start the program at exactly its
# path.
#   install_desktop_entry.sh SOURCE PROGRAM   (PROGRAM: the built pelmor)
set -euo pipefail
root="$1"
program="$2"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

install_into() {  # FOLDER PROGRAM
  HOME="$home" XDG_DATA_HOME="$home/data" bash "$root/scripts/install-desktop-entry.sh" "$1" "$2" >/dev/null
}
entry="$home/data/applications/pelmor.desktop"
icons="$home/data/icons/hicolor"

# A folder with a space, the built program.
install_into "$home/My Pelmor" "$program"
test -x "$home/My Pelmor/pelmor" || fail "program not installed"
cmp -s "$program" "$home/My Pelmor/pelmor" || fail "installed program differs"
for size in 16 32 48 64 128 256; do
  cmp -s "$root/src/res/icon/icon-$size.png" "$icons/${size}x${size}/apps/pelmor.png" || fail "icon $size"
done
cmp -s "$root/src/res/icon/pelmor.svg" "$icons/scalable/apps/pelmor.svg" || fail "scalable icon"
grep -qx "Exec=\"$home/My Pelmor/pelmor\"" "$entry" || fail "Exec: $(grep ^Exec= "$entry")"
grep -qx 'Icon=pelmor' "$entry" || fail "Icon"
grep -qx 'Name\[ja\]=ペルモア' "$entry" || fail "Name[ja]"
desktop-file-validate "$entry" || fail "desktop-file-validate"

# A folder whose name needs every escape of a quoted argument and holds
# what a shell would take (&, ', ;); a program that reports its path.
odd="$home/Pel \$HOME \"q\" \\b \`x\` & it's; ok"
fake="$home/fake-pelmor"
printf '#!/bin/sh\nprintf %%s "$0" > "$PELMOR_LAUNCHED"\n' > "$fake"
chmod +x "$fake"
install_into "$odd" "$fake"
test -x "$odd/pelmor" || fail "program not installed in $odd"
expected='Exec="'"$home"'/Pel \\$HOME \\"q\\" \\\\b \\`x\\` & it'"'"'s; ok/pelmor"'
grep -qxF "$expected" "$entry" || fail "Exec: $(grep ^Exec= "$entry"), expected $expected"
desktop-file-validate "$entry" || fail "desktop-file-validate with $odd"
launched="$home/launched"
PELMOR_LAUNCHED="$launched" HOME="$home" XDG_DATA_HOME="$home/data" gio launch "$entry" || fail "gio launch"
for _ in $(seq 50); do [ -s "$launched" ] && break; sleep 0.1; done
[ "$(cat "$launched" 2>/dev/null)" = "$odd/pelmor" ] || fail "started '$(cat "$launched" 2>/dev/null)', not '$odd/pelmor'"

# A % would start a field code: it is doubled. (GLib looks for the program
# before it expands %%, so gio cannot start this one.)
install_into "$home/100% Pelmor" "$fake"
grep -qxF "Exec=\"$home/100%% Pelmor/pelmor\"" "$entry" || fail "Exec: $(grep ^Exec= "$entry")"
desktop-file-validate "$entry" || fail "desktop-file-validate with %"
echo "desktop entry: $entry"
