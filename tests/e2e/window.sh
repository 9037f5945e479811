#!/usr/bin/env bash
# A real window under Xvfb: it opens phone-shaped, draws the scene, and quits cleanly on
# SIGTERM, having written its log into the data folder; resized to a landscape window, it
# opens at that size on the next start, and a broken placement file opens it as at first.
source "$(dirname "$0")/lib.sh"
bin="$1"
if [ -z "${TINTORA_E2E_IN_XVFB:-}" ]; then
  exec env TINTORA_E2E_IN_XVFB=1 timeout 150 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
"$bin" --data-dir "$scratch/data" >"$scratch/out" 2>&1 &
pid=$!
wid=$(wait_window "$scratch/out")
sleep 1
geometry=$(timeout 5 xdotool getwindowgeometry "$wid" | grep Geometry | awk '{print $2}')
w=${geometry%x*}; h=${geometry#*x}
[ "$h" -gt "$w" ] || fail "window is not portrait: $geometry"
timeout 10 import -window "$wid" "$scratch/shot.png" || fail "screenshot"
n=$(colours "$scratch/shot.png")
[ "$n" -gt 50 ] || fail "window looks empty ($n colours)"
kill -TERM "$pid"
set +e
wait "$pid"; code=$?
set -e
[ "$code" = 0 ] || { cat "$scratch/out"; fail "exit code $code after SIGTERM"; }
[ -s "$scratch/data/logs/tintora.log" ] || fail "no log in the data folder"

# The next start opens at the size the window had when it ended.
size_of() { timeout 5 xdotool getwindowgeometry "$1" | grep Geometry | awk '{print $2}'; }
run_once() {
  "$bin" --data-dir "$scratch/data" >"$scratch/out" 2>&1 &
  pid=$!
  wid=$(wait_window "$scratch/out")
  sleep 1
}
stop() {
  kill -TERM "$pid"
  set +e; wait "$pid"; code=$?; set -e
  [ "$code" = 0 ] || { cat "$scratch/out"; fail "exit code $code after SIGTERM"; }
}
run_once
timeout 5 xdotool windowsize "$wid" 1000 700 || fail "resize"
sleep 1
stop
[ -s "$scratch/data/WindowPlacement.json" ] || fail "the window's placement was not kept"
run_once
[ "$(size_of "$wid")" = 1000x700 ] || fail "the second start opens at $(size_of "$wid"), not 1000x700"
stop
echo '{"x": 0, "width": "broken' >"$scratch/data/WindowPlacement.json"
run_once
[ "$(size_of "$wid")" = "$geometry" ] || fail "with a broken placement file the window opens at $(size_of "$wid")"
stop
if [ -n "${TINTORA_E2E_KEEP:-}" ]; then cp "$scratch/shot.png" "$TINTORA_E2E_KEEP"; fi
echo "window: ok ($geometry, $n colours; placement kept)"
