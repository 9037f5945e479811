#!/usr/bin/env bash
# The view of a picture in the real window under Xvfb, with a mouse and keys, at W x H (720 x
# 1280 unless given): the wheel over the picture's top-left corner zooms about that corner
# (the corner stays under the pointer), Shift + wheel turns the picture, the 0 key fits it
# back (the same screen as when it opened); the [ key turns it, and after a zoom a middle
# double click fits it again, straight; middle drags far away leave half its width on screen.
# TINTORA_E2E_KEEP=DIR keeps the screenshots.
#
# Usage: navigation.sh TINTORA [WxH]
source "$(dirname "$0")/lib.sh"
bin="$1"
size="${2:-720x1280}"
W=${size%x*}; H=${size#*x}
if [ -z "${TINTORA_E2E_IN_XVFB:-}" ]; then
  exec env TINTORA_E2E_IN_XVFB=1 timeout 200 xvfb-run -a -s "-screen 0 $((W + 40))x$((H + 40))x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
data="$scratch/data"
gallery="$scratch/gallery"
app_args=(--no-ads)
source "$(dirname "$0")/journey_lib.sh"

# Pixels of two screenshots that differ by more than 3 %.
differing() { compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 | awk '{printf "%d", $1}' || true; }
wheel() { timeout 10 xdotool mousemove --window "$wid" $(px "$1" "$2") click --repeat "$3" --delay 80 "$4" || fail "wheel"; }

start
tap 408 518       # English
tap 540 1555      # Done
tap 540 1736      # Get started
for _ in 1 2 3 4 5; do tap 859 101; done # skip each question
tap 540 1736      # Start colouring
tap 280 500       # Animals
tap 276 432       # its first picture
sleep 1; settle
for _ in 1 2 3; do tap 540 1595; done # the tutorial: next, next, got it
shot painting
fitted="$last"
# The picture fills the square 188..892 x 249..953 of the canvas: up and left of its corner
# is the background, down and right of it the white paper.
background=$(colour_at 176 237)
near "$background" FFFFFF 3 && fail "paper outside the picture's corner"
near "$(colour_at 200 261)" FFFFFF 3 || fail "no paper inside the picture's corner: $(colour_at 200 261)"

wheel 194 255 6 4 # six notches up (3.8 x), with the pointer a few pixels inside the corner
settle
shot zoomed-at-corner
# The picture point under the pointer stayed there: the corner, a few pixels up and left of
# it before, is now four times as far, still close by; zoomed about any other point, the
# picture's top edge would have gone far up the screen.
near "$(colour_at 194 210)" "$background" 3 ||
  fail "the picture left the pointer: $(colour_at 194 210) above it after zooming"
near "$(colour_at 209 270)" FFFFFF 3 || fail "the paper left the pointer after zooming: $(colour_at 209 270)"
near "$(colour_at 540 1000)" "$background" 3 && fail "zoomed in, the picture should cover the view's middle"

timeout 5 xdotool keydown shift || fail "shift"
wheel 540 700 1 4 # Shift + one notch up: 15 degrees
timeout 5 xdotool keyup shift
settle
shot rotated-15

timeout 5 xdotool key 0 || fail "0 key"
settle
shot fitted-by-key
d=$(differing "$fitted" "$last")
[ "$d" -lt 2000 ] || fail "the 0 key did not bring back the fitted view ($d pixels differ)"

timeout 5 xdotool key bracketleft || fail "[ key"
settle
shot turned-by-key # 15 degrees counter-clockwise about the view's centre
wheel 540 700 3 4
settle
shot zoomed-again
wheel 540 700 2 2 # a middle double click: fitted and straight again
settle
shot fitted-by-double-click
d=$(differing "$fitted" "$last")
[ "$d" -lt 2000 ] || fail "the middle double click did not fit the view ($d pixels differ)"
# Three middle-button drags across the whole window, each of which alone would nearly take
# the picture off screen: half of its width stays at the right edge.
for _ in 1 2 3; do
  timeout 5 xdotool mousemove --window "$wid" $(px 20 600) mousedown 2 || fail "middle drag"
  for i in $(seq 1 8); do timeout 5 xdotool mousemove --window "$wid" $(px $(( 20 + 1040 * i / 8 )) 600); sleep 0.03; done
  timeout 5 xdotool mouseup 2
done
settle
shot dragged-away
near "$(colour_at 1050 300)" FFFFFF 3 || fail "the picture left the screen: $(colour_at 1050 300) at the right edge"
near "$(colour_at 700 300)" "$background" 3 || fail "the picture was not dragged: $(colour_at 700 300) left of it"
alive "navigating"
echo "navigation: ok"
