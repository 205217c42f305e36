#!/usr/bin/env bash
# The Windows release made from this build: the zip holds exactly
# Pelmor/Pelmor.exe, Pelmor/Readme.txt and Pelmor/License.txt; the two
# texts are code page 932 with CR LF line ends; the debug zip holds
# Pelmor/Pelmor.debug; and the Pelmor.exe unpacked from the zip passes the
# real-program test under Wine (pelmor_under_wine.sh) in a fresh folder.
#   windows_zip.sh SOURCE_DIR BUILD_DIR WINE_RUN CLIPBOARD_TEXT_PROBE GUI_PREFIX END_SESSION_PROBE
set -euo pipefail
# Bytes, whatever the locale: the texts are code page 932.
export LC_ALL=C
source_dir="$1" build="$2"
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$source_dir/packaging/windows/make-zip.sh" "$build" "$work/out"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip="$work/out/Pelmor-$version-windows-x86.zip" debug="$work/out/Pelmor-$version-windows-x86-debug.zip"
[ "$(LC_ALL=C ls "$work/out" | tr '\n' ' ')" = "$(basename "$debug") $(basename "$zip") " ] ||
  fail "the release is not the two zips: $(ls "$work/out")"
[ "$(unzip -Z1 "$zip" | tr '\n' ' ')" = "Pelmor/Pelmor.exe Pelmor/Readme.txt Pelmor/License.txt " ] ||
  fail "the zip holds: $(unzip -Z1 "$zip" | tr '\n' ' ')"
[ "$(unzip -Z1 "$debug" | tr '\n' ' ')" = "Pelmor/Pelmor.debug " ] || fail "the debug zip holds: $(unzip -Z1 "$debug")"

unzip -q "$zip" -d "$work/unpacked"
for text in Readme.txt License.txt; do
  file="$work/unpacked/Pelmor/$text"
  iconv -f CP932 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$text is not code page 932"
  lines=$(wc -l <"$file")
  ((lines > 10)) || fail "$text has $lines lines"
  [ "$(grep -c $'\r$' "$file")" = "$lines" ] || fail "$text has a line that does not end in CR LF"
  [ "$(tail -c2 "$file" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "$text does not end in CR LF"
  [ "$(tr -cd '\r' <"$file" | wc -c)" = "$lines" ] || fail "$text has a CR that does not end a line"
done
readme=$(iconv -f CP932 -t UTF-8 "$work/unpacked/Pelmor/Readme.txt")
for words in "バージョン $version" "詳細情報" "実行" "SHA256SUMS" "Pelmor-$version-windows-x86.zip" \
  "Program Files" Pelmor.ini PelmorWhite.lst PelmorBlack.lst PelmorDist.lst PelmorSent.log KeepSent=0; do
  grep -qF "$words" <<<"$readme" || fail "Readme.txt does not say $words"
done
grep -q 'The Pelmor developers' "$work/unpacked/Pelmor/License.txt" || fail "License.txt names another holder"
cmp -s "$work/unpacked/Pelmor/Pelmor.exe" "$build/src/Pelmor.exe" || fail "the zip's Pelmor.exe is not the build's"

bash "$source_dir/tests/windows/pelmor_under_wine.sh" "$1" "$work/unpacked/Pelmor/Pelmor.exe" "$2" "$3" "$4"
