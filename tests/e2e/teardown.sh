#!/usr/bin/env bash
# Quitting is safe on every screen: the real binary under Xvfb is quit by SIGTERM or by a
# close of its window (as a window manager's close button sends it) with each page and popup
# of a user's first run open, and every time it must exit 0 without a word from the address
# or undefined-behaviour sanitizer (the asan preset runs this on the sanitized build).
# Ads are on, so the screens that ask for an ad when they close do so during the teardown.
#
# Before each quit the window must show a drawn screen unlike the one quit before.
# TINTORA_E2E_KEEP=DIR keeps those screenshots.
#
# Usage: teardown.sh TINTORA CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
bin="$1"
close_window="$2"
W=540; H=960
if [ -z "${TINTORA_E2E_IN_XVFB:-}" ]; then
  exec env TINTORA_E2E_IN_XVFB=1 timeout 280 xvfb-run -a -s "-screen 0 $((W + 40))x$((H + 40))x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
# A leak at exit fails the quit like any other report (system libraries' leaks are in
# scripts/lsan.supp, which the test command hands over in LSAN_OPTIONS).
export ASAN_OPTIONS="abort_on_error=0:exitcode=99${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=98"
prepared="$scratch/prepared"
keep() { if [ -n "${TINTORA_E2E_KEEP:-}" ]; then mkdir -p "$TINTORA_E2E_KEEP" && cp "$scratch"/*.png "$TINTORA_E2E_KEEP"/ 2>/dev/null || true; fi; }
trap 'keep; rm -rf "$scratch"' EXIT
# Ads ready at once and allowed a second apart, so the screens that close during the teardown
# ask for one; they fail to open, so no ad stands in the way of the taps.
cat >"$scratch/ads.json" <<'JSON'
{"admobNetwork": {"fillRate": 1, "loadLatencySeconds": 0.2, "initLatencySeconds": 0.2, "failShow": true},
 "maxNetwork": {"fillRate": 1, "loadLatencySeconds": 0.2, "initLatencySeconds": 0.2, "failShow": true}}
JSON
echo '{"TIME_ADS_CAPPING_REWARD": 600, "TIME_ADS_CAPPING_INTER": 1}' >"$scratch/remote.json"
export TINTORA_AD_SETTINGS="$scratch/ads.json" TINTORA_REMOTE_SETTINGS="$scratch/remote.json"

# Starts on a copy of the data folder $1 (or an empty one).
start() {
  rm -rf "$scratch/data"
  if [ -n "${1:-}" ]; then cp -r "$1" "$scratch/data"; else mkdir -p "$scratch/data"; fi
  "$bin" --data-dir "$scratch/data" --gallery-dir "$scratch/gallery" --loading-seconds 1 >"$scratch/out" 2>&1 &
  pid=$!
  wid=$(wait_window "$scratch/out")
  timeout 5 xdotool windowmove "$wid" 0 0 windowsize "$wid" "$W" "$H" || fail "resize"
  sleep 2.2 # the loading screen (1 s) and the first screen's entrance, on a slow sanitized build
}
px() { echo $(( $1 * W / 1080 )) $(( $2 * H / 1920 )); }
tap() {
  timeout 5 xdotool mousemove --window "$wid" $(px "$1" "$2") mousedown 1 sleep 0.08 mouseup 1 || fail "tap $1,$2"
  sleep "${3:-0.7}"
}
last=""
# The screen about to be quit must be drawn and differ from the one quit before (a tap that
# missed would leave the test quitting the same screen twice).
check_screen() {
  local file="$scratch/$(echo "$1" | tr ' ' -).png"
  shoot "$wid" "$file" || fail "$1: screenshot"
  [ "$(colours "$file")" -gt 50 ] || fail "$1 looks empty"
  if [ -n "$last" ]; then
    local diff; diff=$(compare -metric AE -fuzz 2% "$last" "$file" null: 2>&1 | awk '{printf "%d", $1}' || true)
    [ "${diff:-0}" -gt 1000 ] || fail "$1 looks like the screen quit before"
  fi
  last="$file"
}
# Quits the app with $1 ("term" or "close") on the screen named $2 and checks how it ended.
quit() {
  kill -0 "$pid" 2>/dev/null || { tail -30 "$scratch/out"; fail "$2: the app ended before the quit"; }
  [ "$2" = "colour page" ] && [ "$1" = close ] || check_screen "$2"
  if [ "$1" = term ]; then
    kill -TERM "$pid"
  else
    "$close_window" "$wid" || fail "$2: closing the window"
  fi
  for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  set +e; wait "$pid"; code=$?; set -e
  if [ "$code" != 0 ] || grep -qE "ERROR: AddressSanitizer|runtime error:|SUMMARY: (Address|Undefined)" "$scratch/out"; then
    grep -A30 -E "ERROR: AddressSanitizer|runtime error:" "$scratch/out" | head -60 >&2 || tail -30 "$scratch/out" >&2
    fail "$2: exit code $code after $1"
  fi
  echo "  $2 ($1): ok"
}
# A first run asks for its banner a second after home opens, and the band it takes moves the
# screens' bottom buttons up: wait for it (up to 5 s) before tapping them.
wait_band() {
  for _ in $(seq 1 25); do
    shoot "$wid" "$scratch/band.png" || fail "screenshot"
    local c; c=$(pixel "$scratch/band.png" $(px 40 1900))
    [ "$c" = "230,230,237" ] && return 0
    sleep 0.2
  done
  fail "no banner band on the first run"
}
painting() { tap 280 500; tap 276 432 2; } # Animals, its first picture (opening animation, then the screen)

start; quit term "language popup"
start; wait_band; tap 408 518; tap 540 1555; quit close "first-run popup"
start; wait_band; tap 408 518; tap 540 1555; tap 540 1566
for _ in 1 2 3 4 5; do tap 859 101 0.6; done
tap 540 1566 1.5
quit term "home"
cp -r "$scratch/data" "$prepared" # onboarding done: later starts open on home
start "$prepared"; tap 960 124 1.5; quit close "settings popup"
start "$prepared"; tap 280 500; quit close "category grid"
start "$prepared"; painting; quit term "painting tutorial popup"
start "$prepared"; painting; for _ in 1 2 3; do tap 540 1595 0.6; done; quit close "painting screen"
cp -r "$scratch/data" "$scratch/painted" # the tutorial seen
for how in term close; do
  start "$scratch/painted"; painting; tap 546 1124 1.5; quit "$how" "colour page"
done
start "$scratch/painted"; painting; tap 546 1124 1.5; tap 540 1632 1.5; quit term "palette editor"
start "$scratch/painted"; painting; tap 984 1580 1.5; quit close "brush page"
start "$scratch/painted"; painting; tap 504 1580; tap 540 600; tap 890 104 1.5; quit term "saved popup"
start "$prepared"; tap 810 1692 1.5; quit close "works"
echo "teardown: ok"
