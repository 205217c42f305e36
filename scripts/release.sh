#!/usr/bin/env bash
# Builds the releases of the current commit into dist/:
#   Pelmor-VERSION-windows-x86.zip, Pelmor-VERSION-windows-x86-debug.zip,
#   pelmor_VERSION-1_amd64.deb and SHA256SUMS of the three.
# The commit is exported into a folder of its own and built there, so only
# what is committed goes in, and the same commit gives the same bytes: the
# commit's time is SOURCE_DATE_EPOCH, the builds hold no path of the
# folders they were made in (cmake/Reproducible.cmake), and the archives'
# entries have fixed order, times and modes.
#   scripts/release.sh           build into dist/
#   scripts/release.sh --check   build twice, in two folders, and compare
set -euo pipefail
cd "$(dirname "$0")/.."
check=
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: scripts/release.sh [--check]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "note: uncommitted changes are left out; the release is of $(git rev-parse --short HEAD)" >&2
# The commit is taken once: a commit made while this runs changes nothing.
commit=$(git rev-parse HEAD)
export SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export TZ=UTC0 LC_ALL=C.UTF-8
jobs=${PELMOR_JOBS:-$(nproc)}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build FOLDER: the commit's tree in FOLDER/src, its two programs built in
# FOLDER/linux and FOLDER/windows, the release in FOLDER/dist.
build() {
  local dir="$1"
  mkdir -p "$dir/src"
  git archive "$commit" | tar -x -C "$dir/src"
  local options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMOR_WERROR=ON -DPELMOR_TESTS=OFF -DPELMOR_BENCH=OFF)
  cmake -S "$dir/src" -B "$dir/linux" "${options[@]}" >/dev/null
  cmake --build "$dir/linux" --parallel "$jobs" --target pelmor >/dev/null
  cmake -S "$dir/src" -B "$dir/windows" "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake -DPELMOR_TOOLKIT=Win32 >/dev/null
  cmake --build "$dir/windows" --parallel "$jobs" --target pelmor >/dev/null
  bash "$dir/src/packaging/windows/make-zip.sh" "$dir/windows" "$dir/dist"
  bash "$dir/src/packaging/debian/make-deb.sh" "$dir/linux" "$dir/dist"
  (cd "$dir/dist" && sha256sum -- *.zip *.deb >SHA256SUMS)
}

build "$work/first"
if [ -n "$check" ]; then
  # The second build in a folder of another name and depth.
  build "$work/second/build-again"
  if ! diff -r "$work/first/dist" "$work/second/build-again/dist" >/dev/null; then
    echo "the two builds differ:" >&2
    diff -r "$work/first/dist" "$work/second/build-again/dist" >&2 || true
    exit 1
  fi
  echo "two builds in two folders gave the same bytes:"
fi
rm -rf dist
cp -r "$work/first/dist" dist
cat dist/SHA256SUMS
