#!/usr/bin/env bash
# Installs the Debian packages that building and testing Pelmor need
# (clang with its libFuzzer runtime and llvm's symbolizer for the fuzz tree;
# the mingw-w64 cross compiler, GoogleTest's sources, 32-bit Wine and an
# X server without a screen (Xvfb, for the window tests under Wine) and
# xdotool (to type into the real Pelmor.exe there) for the Windows build;
# zip, unzip, dpkg-dev and lintian for the releases and their tests).
# Skips apt entirely when everything is there already.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libfontconfig-dev qt6-translations-l10n fonts-ipafont-gothic xdg-utils desktop-file-utils libglib2.0-bin
  clang libclang-rt-14-dev llvm
  g++-mingw-w64-i686-posix googletest wine wine32:i386 xvfb xdotool
  zip unzip dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # 32-bit Wine comes from the i386 architecture.
  if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
