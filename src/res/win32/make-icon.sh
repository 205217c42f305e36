#!/usr/bin/env bash
# Makes pelmor.ico, the program's icon group, from the PNG renderings in
# ../icon/: six 256-colour images (8 bits per pixel, uncompressed bitmaps),
# in the order 32, 64, 16, 48, 256 and 128 pixels. Run it again after the
# pictures change and commit the result; the build only reads pelmor.ico.
# Needs Debian's imagemagick and icoutils.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
images=()
for size in 32 64 16 48 256 128; do
  # At most 255 colours and one fully transparent index, so that each
  # image fits a palette of 256 and keeps its transparent corners.
  /usr/bin/convert "$here/../icon/icon-$size.png" -channel A -threshold 50% +channel \
    -colors 255 "PNG8:$work/icon-$size.png"
  images+=("$work/icon-$size.png")
done
icotool --create --bit-depth=8 --output="$here/pelmor.ico" "${images[@]}"
icotool --list "$here/pelmor.ico"
