#!/usr/bin/env bash
# The user's own picture, end to end in the real window under Xvfb: a scan-like JPEG dropped
# on the window opens the import preview (X tools cannot drag a file, so TINTORA_TEST_DROP has
# the app deliver the drop's Qt events to its window itself, as a file manager's drop does);
# Add stores it in MyPictures and opens "My pictures"; the picture is painted with the bucket
# and saved; after a restart it is in My Works and first in "My pictures".
#
# Checks: every screenshot shows a drawn screen unlike the one before; the stored outline and
# description; the painting and its progress under its id. TINTORA_E2E_KEEP=DIR keeps the
# screenshots.
#
# Usage: import_journey.sh TINTORA PICTURE.png [WxH]
source "$(dirname "$0")/lib.sh"
bin="$1"
picture="$2"
size="${3:-540x960}"
W=${size%x*}; H=${size#*x}
if [ -z "${TINTORA_E2E_IN_XVFB:-}" ]; then
  exec env TINTORA_E2E_IN_XVFB=1 timeout 200 xvfb-run -a -s "-screen 0 $((W + 40))x$((H + 40))x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
data="$scratch/data"
gallery="$scratch/gallery"
app_args=(--no-ads)
source "$(dirname "$0")/journey_lib.sh"

# A page printed on grey paper under uneven light, scanned a little tilted, saved as JPEG.
scan="$scratch/scan page.jpg"
convert -size 1275x1650 gradient:'#d8d4c4-#a9a596' "$scratch/paper.png"
convert "$picture" -background white -alpha remove -alpha off -resize 1100x1100 "$scratch/lines.png"
convert "$scratch/paper.png" "$scratch/lines.png" -gravity center -compose multiply -composite \
  -rotate 2 -gravity center -crop 1275x1650+0+0 +repage -blur 0x1 -quality 60 "$scan"

TINTORA_TEST_DROP="$scan" start
alive "start"
tap 408 518       # English
tap 540 1555      # Done
tap 540 1736      # Get started
for _ in 1 2 3 4 5; do tap 859 101; done # skip each question
tap 540 1736      # Start colouring
for _ in $(seq 1 50); do grep -q "Test drop of .* taken" "$scratch/out" && break; sleep 0.2; done
grep -q "Test drop of .* taken" "$scratch/out" || { tail -20 "$scratch/out"; fail "the drop was not taken"; }
sleep 1.5; settle  # the picture read and its preview made
shot preview
tap 540 1388      # Add
for _ in $(seq 1 60); do grep -q "Imported mine-" "$scratch/out" && break; sleep 0.25; done
grep -q "Imported mine-" "$scratch/out" || { tail -20 "$scratch/out"; fail "nothing imported"; }
id=$(grep -o "Imported mine-[0-9-]*" "$scratch/out" | head -n 1 | cut -d' ' -f2)
[ -s "$data/MyPictures/$id.png" ] || fail "no stored outline"
jq -e '.name == "scan page" and .kind == "lineart"' "$data/MyPictures/$id.json" >/dev/null ||
  fail "description: $(cat "$data/MyPictures/$id.json")"
sleep 1; settle
shot my-pictures
tap 276 432       # its first picture: the new one
sleep 1; settle
alive "opening the imported picture"
for _ in 1 2 3; do tap 540 1595; done # the first painting session's tutorial
tap 504 1570      # the bucket
tap 540 600; tap 300 400; tap 800 850 # the sheep and the paper around it
shot painted
tap 890 104       # done: saved
sleep 1; settle
tap 350 1274      # not now (rating), if asked
tap 840 1440      # home from the saved popup
sleep 1; settle
shot home-after   # "My pictures" is there from its first picture on
progress="$data/Drawing/$id.progress.json"
for _ in $(seq 1 20); do [ -s "$progress" ] && break; sleep 0.2; done
[ -s "$data/Drawing/$id.png" ] || { ls -la "$data/Drawing" >&2; fail "no painting of the imported picture"; }
jq -e '.regions > 10 and .painted > 0' "$progress" >/dev/null || fail "progress: $(cat "$progress")"
kill -TERM "$pid"; wait "$pid" || true

start             # a new run on the same data folder
alive "restart"
grep -q "$id" "$data/SaveFolder/GameData"* 2>/dev/null || grep -rq "$id" "$data/SaveFolder" ||
  fail "the saved record does not list the painting"
tap 810 1820      # My Works: the painting is there
shot my-works
tap 270 1820      # back to the library
tap 280 650       # the first category: My pictures
shot my-pictures-again
kill -TERM "$pid"; wait "$pid" || true
echo "import journey: ok ($id, $(cat "$progress"))"
