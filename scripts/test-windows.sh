#!/usr/bin/env bash
# Cross-builds the Windows program's portable layers and their tests with
# mingw-w64 (32-bit) in build-windows/ and runs every test under Wine twice:
# in a Japanese locale and in C.UTF-8. The tests check exact bytes, so
# passing in both shows that the program's output does not depend on the
# system's code page.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMOR_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake
cmake --build build-windows --parallel
for lang in ja_JP.UTF-8 C.UTF-8; do
  echo "== Windows tests under Wine, LANG=$lang"
  PELMOR_WINE_LANG=$lang ctest --test-dir build-windows --output-on-failure --parallel "$(nproc)" --timeout 120
done
