#!/usr/bin/env bash
# Sets up, builds and runs every test: unit, widget and end-to-end tests on the release
# build, then the unit tests again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
scripts/check-layers.py build/release
# The tree keeps the layout .clang-format gives it (checked on the tracked sources).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
  echo "test: not a git checkout, the format check is skipped"
fi
scripts/context-map.py build/release --check
jobs="$(nproc)"
ctest --preset release -j "$jobs"
if [ "${TINTORA_SKIP_ASAN:-0}" != 1 ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  # Leak detection is on: a leak of ours fails its test; what system libraries keep until
  # exit is listed, with the reason, in scripts/lsan.supp.
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" ctest --preset asan -j "$jobs"
fi
