#!/usr/bin/env bash
# Makes the Debian package pelmor_VERSION-1_amd64.deb from a Linux build
# folder: the program in /usr/bin (stripped), the desktop entry, the icons,
# the manual page, the copyright file and the changelog. Its dependencies
# come from dpkg-shlibdeps. Every file has the time SOURCE_DATE_EPOCH (else
# the commit's time), root as its owner and a fixed mode, so the same
# program gives the same package.
#   packaging/debian/make-deb.sh LINUX_BUILD OUT_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1" out="$2"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }
[ -x "$build/src/pelmor" ] || { echo "no $build/src/pelmor: build the Linux program first" >&2; exit 1; }
here="$root/packaging/debian"
# The changelog's first entry is this release's: a new version needs its
# entry first.
logged=$(sed -n '1s/^pelmor (\([^)]*\)).*/\1/p' "$here/changelog")
[ "$logged" = "$version-1" ] ||
  { echo "packaging/debian/changelog starts with $logged, not $version-1: add the release's entry" >&2; exit 1; }
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)}
export SOURCE_DATE_EPOCH=$epoch

mkdir -p "$out"
out="$(cd "$out" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
umask 022
pkg="$work/debian/pelmor"
mkdir -p "$pkg/DEBIAN" "$pkg/usr/bin" "$pkg/usr/share/applications" "$pkg/usr/share/doc/pelmor" \
  "$pkg/usr/share/man/man1" "$pkg/usr/share/icons/hicolor/scalable/apps" "$pkg/usr/share/lintian/overrides"
cp "$here/control" "$work/debian/control"
cp "$here/changelog" "$work/debian/changelog"

# The program as dh_strip leaves it: no debug information, no comments.
strip --remove-section=.comment --remove-section=.note -o "$pkg/usr/bin/pelmor" "$build/src/pelmor"
chmod 0755 "$pkg/usr/bin/pelmor"
sed 's/^Exec=@EXEC@$/Exec=pelmor/' "$root/packaging/pelmor.desktop.in" >"$pkg/usr/share/applications/pelmor.desktop"
for size in 16 32 48 64 128 256; do
  mkdir -p "$pkg/usr/share/icons/hicolor/${size}x${size}/apps"
  cp "$root/src/res/icon/icon-$size.png" "$pkg/usr/share/icons/hicolor/${size}x${size}/apps/pelmor.png"
done
cp "$root/src/res/icon/pelmor.svg" "$pkg/usr/share/icons/hicolor/scalable/apps/pelmor.svg"
cp "$here/copyright" "$pkg/usr/share/doc/pelmor/copyright"
cp "$here/lintian-overrides" "$pkg/usr/share/lintian/overrides/pelmor"
gzip -9n <"$here/changelog" >"$pkg/usr/share/doc/pelmor/changelog.Debian.gz"
sed "s/@VERSION@/$version/" "$here/pelmor.1" | gzip -9n >"$pkg/usr/share/man/man1/pelmor.1.gz"
find "$pkg/usr" -type f ! -path '*/usr/bin/*' -exec chmod 0644 {} +
find "$pkg" -type d -exec chmod 0755 {} +

# The control file: the version from the changelog, the dependencies from
# the program's shared libraries, the installed size.
(cd "$work" && dpkg-shlibdeps -e"$pkg/usr/bin/pelmor" && dpkg-gencontrol -ppelmor -Pdebian/pelmor)
(cd "$pkg" && find usr -type f | LC_ALL=C sort | xargs md5sum >DEBIAN/md5sums)
chmod 0644 "$pkg/DEBIAN/"*
find "$pkg" -exec touch -h -d "@$epoch" {} +

# One compressor thread: xz's output then does not depend on the machine.
dpkg-deb --root-owner-group --threads-max=1 -Zxz --build "$pkg" "$out/pelmor_${version}-1_amd64.deb" >/dev/null
