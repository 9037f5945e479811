#!/usr/bin/env bash
# Sets up, builds and starts Tintora. With no display it runs the scripted tour instead,
# headless, and says where its screenshots are.
#   scripts/run.sh [tintora options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
bin=build/release/bin/tintora
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  out="${TMPDIR:-/tmp}/tintora-tour-$(date +%Y%m%d-%H%M%S)"
  echo "No display found: running the tour headless."
  "$bin" --demo "$out"
  echo "Tour screenshots: $out"
  exit 0
fi
exec "$bin" "$@"
