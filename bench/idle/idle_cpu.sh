#!/usr/bin/env bash
# Idle cost of the app: CPU time and wake-ups (context switches of all its threads, from
# /proc) over SECONDS of rest on the home screen, then on the painting screen, in a real
# window under Xvfb at 540 x 960. The app starts on an empty data folder without ads, goes
# through the language choice and the onboarding, rests on home, opens the first picture of
# the first category, and rests again.
#
# Usage: bench/idle/idle_cpu.sh [TINTORA_BINARY] [SECONDS]   (default build/release/bin/tintora, 30)
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
bin="$(realpath "${1:-$here/build/release/bin/tintora}")"
seconds="${2:-30}"
if [ -z "${TINTORA_IDLE_IN_XVFB:-}" ]; then
  exec env TINTORA_IDLE_IN_XVFB=1 xvfb-run -a -s "-screen 0 580x1000x24" bash "$0" "$bin" "$seconds"
fi
source "$here/tests/e2e/lib.sh"
unset QT_QPA_PLATFORM
W=540 H=960
data="$scratch/data" gallery="$scratch/gallery"
app_args=(--no-ads)
source "$here/tests/e2e/journey_lib.sh"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Context switches of each thread, as "tid count" lines.
switches() {
  for t in /proc/"$pid"/task/*; do
    awk -v tid="${t##*/}" '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print tid, n}' "$t/status" 2>/dev/null || true
  done
}
rest() {
  sleep 2 # what the last tap started ends first
  local c0 w0 c1 w1
  c0=$(cpu_ticks); switches >"$scratch/w0"
  sleep "$seconds"
  c1=$(cpu_ticks); switches >"$scratch/w1"
  # Threads that started meanwhile count from zero; ones that ended are not counted.
  local w; w=$(awk 'NR == FNR {before[$1] = $2; next} {n += $2 - before[$1]} END {print n}' "$scratch/w0" "$scratch/w1")
  awk -v name="$1" -v c="$((c1 - c0))" -v w="$w" -v t="$ticks" -v s="$seconds" \
    'BEGIN {printf "%-16s CPU %.3f %% of a core, %.2f wake-ups a second (%d context switches in %d s)\n", name, 100 * c / t / s, w / s, w, s}'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
start
tap 408 518 # English
tap 540 1555 # Done
tap 540 1736 # Get started
for _ in 1 2 3 4 5; do tap 859 101; done
tap 540 1736 # Start colouring
rest home
grab "$scratch/home.png"
tap 280 500 # Animals
tap 276 432 # its first picture
sleep 1; settle
for _ in 1 2 3; do tap 540 1595; done # the tutorial
rest painting
grab "$scratch/painting.png" # TINTORA_E2E_KEEP=DIR keeps both screens as they were after the rest
alive "resting"
kill "$pid"
wait "$pid" 2>/dev/null || true
