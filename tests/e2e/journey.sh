#!/usr/bin/env bash
# A user's first journey through the real window under Xvfb, at a phone size given as WxH
# (540x960 unless given; further arguments go to the app, e.g. --no-ads): start on an empty data folder, pick a language and skip the
# onboarding, open a category, open a picture, paint it, save it, come back home, look at
# the works panel, press the back key. Checks the screenshots (each screen draws and differs
# from the last), the saved record (it exists and parses, the picture is marked painted) and
# the painting file. TINTORA_E2E_KEEP=DIR keeps the screenshots.
source "$(dirname "$0")/lib.sh"
bin="$1"
size="${2:-540x960}"
extra=("${@:3}")
W=${size%x*}; H=${size#*x}
if [ -z "${TINTORA_E2E_IN_XVFB:-}" ]; then
  exec env TINTORA_E2E_IN_XVFB=1 timeout 170 xvfb-run -a -s "-screen 0 $((W + 40))x$((H + 40))x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
data="$scratch/data"
"$bin" --data-dir "$data" --loading-seconds 1 "${extra[@]}" >"$scratch/out" 2>&1 &
pid=$!
wid=$(wait_window "$scratch/out")
timeout 5 xdotool windowmove "$wid" 0 0 windowsize "$wid" "$W" "$H" || fail "resize"
shots=0
last=""
# Saves the window as NN-name.png and checks it shows a drawn screen unlike the one before.
shot() {
  shots=$((shots + 1))
  local file="$scratch/$(printf %02d "$shots")-$1.png"
  timeout 10 import -window "$wid" "$file" || { cat "$scratch/out"; fail "screenshot $1"; }
  local n; n=$(colours "$file")
  [ "$n" -gt 50 ] || fail "$1 looks empty ($n colours)"
  if [ -n "$last" ]; then
    local diff; diff=$(compare -metric AE "$last" "$file" null: 2>&1 | awk '{printf "%d", $1}' || true)
    [ "${diff:-0}" -gt 1000 ] || { cp "$scratch"/*.png "${TINTORA_E2E_KEEP:-$scratch}"/ 2>/dev/null; fail "$1 looks like the screen before ($diff pixels differ)"; }
  fi
  last="$file"
}
# Taps a point given in layout units of the 1080 x 1920 canvas (x from the left, y from the top).
tap() {
  local x=$(( $1 * W / 1080 )) y=$(( $2 * H / 1920 ))
  timeout 5 xdotool mousemove --window "$wid" "$x" "$y" click 1 || fail "tap $1,$2"
  sleep "${3:-1}"
}
alive() { kill -0 "$pid" 2>/dev/null || { cat "$scratch/out"; fail "the app ended: $1"; }; }

sleep 3 # loading screen (1 s), then home with the language list
alive "start"
shot language
tap 408 518 0.5   # English
tap 540 1555 1.5  # Done
shot onboarding
tap 540 1567 1    # Get started
for _ in 1 2 3 4 5; do tap 859 101 0.8; done   # skip each question
tap 540 1567 1.5  # Start colouring
shot home
tap 283 480 2     # the first category
shot category
tap 276 432 4     # its first picture: the opening animation, then the painting screen
alive "opening a picture"
# The first picture opens with the drawing tutorial: next, next, got it.
for _ in 1 2 3; do tap 540 1595 0.8; done
shot painting
tap 470 528 1     # paint
tap 888 103 2     # done: saved
shot saved
tap 840 1438 2    # home
# Leaving may show the test interstitial (dark, full screen): wait out its countdown, close it.
timeout 10 import -window "$wid" "$scratch/probe.png" || fail "screenshot"
probe=$(pixel "$scratch/probe.png" $(( 540 * W / 1080 )) $(( 1700 * H / 1920 )))
if [ "${probe%%,*}" -lt 100 ]; then
  sleep 4
  tap 970 110 1.5
fi
tap 809 1656 1.5  # the works tab
shot works
timeout 5 xdotool key --window "$wid" Escape || true
sleep 1
alive "back key on home: the app keeps running in the background"

kill -TERM "$pid"
set +e
wait "$pid"; code=$?
set -e
[ "$code" = 0 ] || { cat "$scratch/out"; fail "exit code $code after SIGTERM"; }
# Quitting writes the record.
record="$data/SaveFolder/GameData"
[ -s "$record" ] || { ls -R "$data" >&2; cat "$scratch/out" | tail -20 >&2; fail "no saved record after the journey"; }
jq -e . "$record" >/dev/null || fail "the saved record does not parse"
jq -c .textureSaveInfos "$record" | grep -q '"animals_cat"' || fail "the saved record misses the painted picture"
[ -s "$data/Drawing/animals_cat.png" ] || fail "no painting file"
[ "$(jq -r .isFirstTime "$record")" = false ] || fail "the first run is still marked as first"

# A second start goes straight home: no language list, no onboarding.
"$bin" --data-dir "$data" --loading-seconds 1 "${extra[@]}" >"$scratch/out2" 2>&1 &
pid=$!
wid=$(wait_window "$scratch/out2")
timeout 5 xdotool windowmove "$wid" 0 0 windowsize "$wid" "$W" "$H" || fail "resize"
sleep 3
alive "second start"
home_again="$scratch/$(printf %02d $((shots + 1)))-home-again.png"
timeout 10 import -window "$wid" "$home_again" || fail "screenshot home-again"
home_first=$(ls "$scratch"/*-home.png | head -n 1)
differ=$(compare -metric AE -fuzz 10% "$home_first" "$home_again" null: 2>&1 | awk '{printf "%d", $1}' || true)
[ "${differ:-0}" -lt $(( W * H / 10 )) ] || fail "the second start does not open on home ($differ pixels differ)"
kill -TERM "$pid"
wait "$pid" || true
if [ -n "${TINTORA_E2E_KEEP:-}" ]; then mkdir -p "$TINTORA_E2E_KEEP" && cp "$scratch"/*.png "$TINTORA_E2E_KEEP"/; fi
echo "journey $size ${extra[*]}: ok ($shots screenshots)"
