# The journeys' helpers: starting the app in the Xvfb window at W x H, taps and strokes in
# layout units, waiting for animations to settle, and screenshots checked as drawn and new.
# The sourcing script sets bin, data, gallery, W, H and app_args (extra options of the app).
keep() { if [ -n "${TINTORA_E2E_KEEP:-}" ]; then mkdir -p "$TINTORA_E2E_KEEP" && cp "$scratch"/*.png "$TINTORA_E2E_KEEP"/ 2>/dev/null || true; fi; }
trap 'keep; rm -rf "$scratch"' EXIT

start() {
  "$bin" --data-dir "$data" --gallery-dir "$gallery" --loading-seconds 1 "${app_args[@]}" >"$scratch/out" 2>&1 &
  pid=$!
  wid=$(wait_window "$scratch/out")
  timeout 5 xdotool windowmove "$wid" 0 0 windowsize "$wid" "$W" "$H" || fail "resize"
  sleep 2.5 # the loading screen (1 s) and the first screen's entrance
  settle
}
alive() { kill -0 "$pid" 2>/dev/null || { tail -30 "$scratch/out"; fail "the app ended: $1"; }; }
grab() { shoot "$wid" "$1" || { tail -30 "$scratch/out"; fail "screenshot $1"; }; }
# Waits until two window captures 0.25 s apart agree: the tap's animations have ended.
settle() {
  sleep 0.3
  grab "$scratch/settle-a.png"
  for _ in $(seq 1 32); do
    sleep 0.25
    grab "$scratch/settle-b.png"
    local d; d=$(compare -metric AE -fuzz 2% "$scratch/settle-a.png" "$scratch/settle-b.png" null: 2>&1 | awk '{printf "%d", $1}' || true)
    [ "${d:-1}" -lt 20 ] && return 0
    mv "$scratch/settle-b.png" "$scratch/settle-a.png"
  done
}
# Points are layout units of the canvas (x from the left, y from the top): the 1080 x 1920
# reference at the largest scale that fits the window, extended along the longer side, so a
# landscape window is wider than 1080 units (CW of them).
if [ $(( W * 1920 )) -gt $(( H * 1080 )) ]; then s_num=$H; s_den=1920; else s_num=$W; s_den=1080; fi
CW=$(( W * s_den / s_num ))
landscape=$([ $(( CW * 4 )) -ge $(( 1920 * 5 )) ] && echo 1 || echo 0)
px() { echo $(( $1 * s_num / s_den )) $(( $2 * s_num / s_den )); }
# A point of a phone-wide part of the screen given in its own units: centred (popups, the
# onboarding, the tab bar) or along the right edge (the painting screen's side panel).
c() { echo $(( $1 + (CW - 1080) / 2 )) "$2"; }
r() { echo $(( $1 + CW - 1080 )) "$2"; }
# A press held as long as a finger's (a click of no duration is no tap a user makes).
tap() {
  timeout 5 xdotool mousemove --window "$wid" $(px "$1" "$2") mousedown 1 sleep 0.08 mouseup 1 || fail "tap $1,$2"
  settle
}
# A stroke from (x1, y1) to (x2, y2) in twelve pointer moves.
drag() {
  timeout 5 xdotool mousemove --window "$wid" $(px "$1" "$2") mousedown 1 || fail "drag"
  for i in $(seq 1 12); do
    timeout 5 xdotool mousemove --window "$wid" $(px $(( $1 + ($3 - $1) * i / 12 )) $(( $2 + ($4 - $2) * i / 12 )))
    sleep 0.03
  done
  timeout 5 xdotool mouseup 1
  settle
}
shots=0
last=""
# Saves the window as NN-name.png and checks it shows a drawn screen unlike the one before.
shot() {
  shots=$((shots + 1))
  local file="$scratch/$(printf %02d "$shots")-$1.png"
  grab "$file"
  local n; n=$(colours "$file")
  [ "$n" -gt 50 ] || fail "$1 looks empty ($n colours)"
  if [ -n "$last" ]; then
    local diff; diff=$(compare -metric AE "$last" "$file" null: 2>&1 | awk '{printf "%d", $1}' || true)
    [ "${diff:-0}" -gt 1000 ] || fail "$1 looks like the screen before ($diff pixels differ)"
  fi
  last="$file"
}
# The colour at a layout point of the last screenshot, as RRGGBB.
colour_at() { pixel "$last" $(px "$1" "$2") | awk -F, '{printf "%02X%02X%02X", $1, $2, $3}'; }
# True when two RRGGBB colours differ by at most $3 (default 12) in every channel.
near() {
  local a=$1 b=$2 t=${3:-12}
  for i in 0 2 4; do
    local d=$(( 16#${a:i:2} - 16#${b:i:2} ))
    [ "${d#-}" -le "$t" ] || return 1
  done
}
