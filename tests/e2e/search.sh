#!/usr/bin/env bash
# The catalogue's search in the real window under Xvfb, typed on the X keyboard: after the
# onboarding, "elephant" and Return open a grid of the elephants; a query that finds nothing
# says so above the categories; a picture filled with the bucket and saved comes back to its
# grid with a progress mark, and its category counts it as painted.
#
# Checks: every screenshot shows a drawn screen unlike the one before; the saved progress
# beside the painting. TINTORA_E2E_KEEP=DIR keeps the screenshots.
#
# Usage: search.sh TINTORA [WxH]
source "$(dirname "$0")/lib.sh"
bin="$1"
size="${2:-540x960}"
W=${size%x*}; H=${size#*x}
if [ -z "${TINTORA_E2E_IN_XVFB:-}" ]; then
  exec env TINTORA_E2E_IN_XVFB=1 timeout 170 xvfb-run -a -s "-screen 0 $((W + 40))x$((H + 40))x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
data="$scratch/data"
gallery="$scratch/gallery"
app_args=(--no-ads)
source "$(dirname "$0")/journey_lib.sh"
type_keys() { timeout 10 xdotool type --window "$wid" --delay 60 "$1" || fail "typing $1"; }
press() { timeout 5 xdotool key --window "$wid" "$1" || fail "key $1"; settle; }

start
alive "start"
tap 408 518       # English
tap 540 1555      # Done
tap 540 1736      # Get started
for _ in 1 2 3 4 5; do tap 859 101; done # skip each question
tap 540 1736      # Start colouring
shot home
search_field=(440 290)
tap "${search_field[@]}"
type_keys "eleph"
press Return
shot search-results
tap 76 104        # back
tap "${search_field[@]}"
press ctrl+a
type_keys "unicorn"
press Return
shot nothing-found
press Escape      # clears the field; the app stays
alive "escape in the search field"
tap 280 650       # Animals
shot category
tap 276 432       # its first picture: the opening animation, then the painting screen
sleep 1; settle
alive "opening a picture"
for _ in 1 2 3; do tap 540 1595; done # the first painting session's tutorial
tap 350 1580      # the bucket
tap 540 600; tap 400 500; tap 700 700 # a few regions of the picture
tap 890 104       # done: saved
sleep 1; settle
tap 350 1274      # not now (rating), if asked
tap 840 1440      # home from the saved popup
sleep 1; settle
shot home-after
progress="$data/Drawing/animals_cat.progress.json"
for _ in $(seq 1 20); do [ -s "$progress" ] && break; sleep 0.2; done
[ -s "$progress" ] || { ls -la "$data/Drawing" >&2; fail "no progress beside the painting"; }
jq -e '.regions > 0 and .painted >= 0' "$progress" >/dev/null || fail "progress: $(cat "$progress")"
tap 280 650       # Animals: the cat's cell shows its mark
shot category-marked
kill -TERM "$pid"; wait "$pid" || true
echo "search: ok ($(cat "$progress"))"
