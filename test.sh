#!/usr/bin/env bash
# Installs what Pelmor needs, builds it and runs every test; then every
# test again in a sanitizer build, each fuzz target for a short while, and
# the Windows build's tests under Wine.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 120
bash scripts/sanitize.sh
bash scripts/fuzz.sh
bash scripts/test-windows.sh
