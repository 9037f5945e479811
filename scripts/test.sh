#!/usr/bin/env bash
# Sets up, builds and runs every test: unit, widget and end-to-end tests on the release
# build, then the unit tests again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
scripts/check-layers.py build/release
scripts/context-map.py build/release --check
jobs="$(nproc)"
ctest --preset release -j "$jobs"
if [ "${TINTORA_SKIP_ASAN:-0}" != 1 ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=0 ctest --preset asan -j "$jobs"
fi
