#!/usr/bin/env bash
# One window app per data folder, under Xvfb (and the window carries the app's icon, at the
# sizes window lists and task bars use): a second start on the same folder brings the
# first one's window forward and exits 0 with no window of its own; a start on another
# folder runs beside it; reminder delivery on a held folder leaves it to the app (exit 0)
# and the tour runs beside it.
source "$(dirname "$0")/lib.sh"
bin="$1"
if [ -z "${TINTORA_E2E_IN_XVFB:-}" ]; then
  exec env TINTORA_E2E_IN_XVFB=1 timeout 150 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
windows() { timeout 5 xdotool search --name "^Tintora$" 2>/dev/null | wc -l; }
pids=()
trap 'for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done; wait; rm -rf "$scratch"' EXIT

"$bin" --data-dir "$scratch/one" >"$scratch/first.out" 2>&1 &
pids+=($!)
first=$!
wid=$(wait_window "$scratch/first.out")
sleep 0.5
icon=$(timeout 5 xprop -id "$wid" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)" | tr '\n' ' ')
for size in 16 24 32 48 64 128; do
  [[ "$icon" == *"Icon ($size x $size)"* ]] || fail "no $size px window icon (has: $icon)"
done
# One app may own more than one X window of that name: count against this baseline.
alone=$(windows)

set +e
timeout 20 "$bin" --data-dir "$scratch/one" >"$scratch/second.out" 2>&1
code=$?
set -e
[ "$code" = 0 ] || { cat "$scratch/second.out"; fail "second start on the same folder exited $code"; }
grep -q "already running" "$scratch/second.out" || fail "second start did not say why it left"
sleep 0.5
grep -q "A second start on this data folder" "$scratch/one/logs/tintora.log" || fail "the first app was not asked to show itself"
[ "$(windows)" = "$alone" ] || fail "$(windows) windows on one folder, $alone before"
kill -0 "$first" || fail "the first app ended"

set +e
timeout 20 "$bin" --deliver-reminders --data-dir "$scratch/one" >"$scratch/deliver.out" 2>&1
code=$?
set -e
[ "$code" = 0 ] || { cat "$scratch/deliver.out"; fail "reminder delivery beside the app exited $code"; }
grep -q "shows its reminders itself" "$scratch/deliver.out" || fail "delivery did not leave it to the app"

"$bin" --data-dir "$scratch/two" >"$scratch/other.out" 2>&1 &
pids+=($!)
other=$!
for _ in $(seq 1 100); do [ "$(windows)" -gt "$alone" ] && break; sleep 0.1; done
[ "$(windows)" -gt "$alone" ] || { cat "$scratch/other.out"; fail "a start on another folder did not open its window"; }

"$bin" --demo "$scratch/shots" --data-dir "$scratch/one" --loading-seconds 0 >"$scratch/demo.out" 2>&1 \
  || { tail "$scratch/demo.out"; fail "the tour beside the app"; }

for p in "$first" "$other"; do
  kill -TERM "$p"
  wait "$p" || fail "exit after SIGTERM"
done
pids=()
# The folder is free again once its app has gone.
"$bin" --deliver-reminders --data-dir "$scratch/one" >"$scratch/after.out" 2>&1 || true
! grep -q "shows its reminders itself" "$scratch/after.out" || fail "the folder stayed held after the app ended"
echo "single instance: ok"
