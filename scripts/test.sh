#!/usr/bin/env bash
# Sets up, builds and runs every check and test, in this order: the release build, the layer,
# format, clang-tidy and context-map checks, the unit, widget and end-to-end tests on the
# release build, then the unit tests again under the address, leak and undefined-behaviour
# sanitizers. Each step is announced with its time; a failure names the step it stopped in.
set -Eeuo pipefail
cd "$(dirname "$0")/.."
current=""
began=$SECONDS
step() {
  if [ -n "$current" ]; then echo "== test: $current: done in $((SECONDS - began)) s"; fi
  current="$1"
  began=$SECONDS
  [ -z "$current" ] || echo "== test: $current"
}
trap 'echo "== test: FAILED in step \"$current\" (after $((SECONDS - began)) s)" >&2' ERR
jobs="$(nproc)"

step "setup and release build"
scripts/setup.sh release
step "layer check"
scripts/check-layers.py build/release
step "format check"
# The tree keeps the layout .clang-format gives it (checked on the tracked sources).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
  echo "test: not a git checkout, the format check is skipped"
fi
step "clang-tidy"
# The checks of .clang-tidy on every tracked source, from the release build's compile commands.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  scripts/tidy.py build/release
else
  echo "test: not a git checkout, clang-tidy is skipped"
fi
step "context map check"
scripts/context-map.py build/release --check
step "release tests"
ctest --preset release -j "$jobs"
if [ "${TINTORA_SKIP_ASAN:-0}" != 1 ]; then
  step "sanitizer build"
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  step "sanitizer tests"
  # Leak detection is on: a leak of ours fails its test; what system libraries keep until
  # exit is listed, with the reason, in scripts/lsan.supp.
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" ctest --preset asan -j "$jobs"
fi
step ""
echo "== test: all steps passed"
