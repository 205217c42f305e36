#!/usr/bin/env bash
# The real program, copied into a folder of its own that also holds plugin
# folders and a qt.conf sending Qt to more of them: Qt never looks into the
# program's folder for a plugin, neither while the application object is
# made (the platform, its theme, the styles) nor later (the image formats
# of the icons). Qt's own folder is searched, which shows that its report
# of the folders is being read.
set -euo pipefail
program="$1"
dir=$(cd "$(mktemp -d)" && pwd -P)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cp "$program" "$dir/pelmor"
for folder in platforms platformthemes styles imageformats iconengines; do
  mkdir -p "$dir/$folder" "$dir/plugins/$folder"
  cp "$program" "$dir/$folder/libplugin.so"
  cp "$program" "$dir/plugins/$folder/libplugin.so"
done
printf '[Paths]\nPrefix=%s\nPlugins=%s/plugins\n' "$dir" "$dir" >"$dir/qt.conf"

QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$dir" "$dir/pelmor" 2>"$dir/stderr" &
pid=$!
for _ in $(seq 100); do
  grep -q DonationsLink "$dir/Pelmor.ini" 2>/dev/null && break
  sleep 0.1
done
grep -q DonationsLink "$dir/Pelmor.ini" || fail "the program did not start: $(tail -n 20 "$dir/stderr")"
kill -TERM "$pid"
wait "$pid" || true
pid=

searched=$(sed -n 's/.*checking directory path "\(.*\)" \.\.\..*/\1/p' "$dir/stderr")
for folder in platforms imageformats; do
  grep -qx ".*/$folder" <<<"$searched" || fail "Qt's report names no $folder folder: $searched"
done
if grep -q "^$dir/" <<<"$searched"; then
  fail "Qt looked into the program's folder: $(grep "^$dir/" <<<"$searched" | tr '\n' ' ')"
fi
echo "plugin folders searched: $(tr '\n' ' ' <<<"$searched")"
