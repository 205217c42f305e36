#!/usr/bin/env bash
# Makes the Windows release from a Windows build folder:
#   Pelmor-VERSION-windows-x86.zip        Pelmor/Pelmor.exe, Readme.txt, License.txt
#   Pelmor-VERSION-windows-x86-debug.zip  Pelmor/Pelmor.debug
#   packaging/windows/make-zip.sh WINDOWS_BUILD OUT_DIR
# VERSION is the build's project version. Every entry has the time
# SOURCE_DATE_EPOCH (else the commit's time), mode 0644 and a fixed place,
# so the same program gives the same zips. Readme.txt and License.txt are
# written as Notepad on a Japanese Windows reads them: code page 932, CR LF.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1" out="$2"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }
for f in Pelmor.exe Pelmor.debug; do
  [ -f "$build/src/$f" ] || { echo "no $build/src/$f: build the Windows program first" >&2; exit 1; }
done
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || true)}
# A zip holds no time before 1980.
((${epoch:-0} >= 315532800)) || epoch=315532800

mkdir -p "$out"
out="$(cd "$out" && pwd)"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/Pelmor"
cp "$build/src/Pelmor.exe" "$build/src/Pelmor.debug" "$stage/Pelmor/"
LC_ALL=C sed "s/@VERSION@/$version/g" "$root/packaging/windows/Readme.txt" |
  iconv -f UTF-8 -t CP932 | LC_ALL=C sed 's/$/\r/' >"$stage/Pelmor/Readme.txt"
LC_ALL=C sed 's/$/\r/' "$root/LICENSE" >"$stage/Pelmor/License.txt"
chmod 0644 "$stage/Pelmor/"*
touch -d "@$epoch" "$stage/Pelmor/"*

# zip: the entries in the order given, no folder entries (-D), no extra
# fields with owners and times (-X); the times are written as UTC.
make_zip() {
  local name="$1"
  shift
  rm -f "$out/$name"
  (cd "$stage" && TZ=UTC0 zip -q -X -D -9 "$out/$name" "$@")
}
make_zip "Pelmor-$version-windows-x86.zip" Pelmor/Pelmor.exe Pelmor/Readme.txt Pelmor/License.txt
make_zip "Pelmor-$version-windows-x86-debug.zip" Pelmor/Pelmor.debug
