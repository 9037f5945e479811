#!/usr/bin/env bash
# A user's journey through the real window under Xvfb, at a window size given as WxH (540x960
# unless given: a phone; a landscape size such as 1920x1080 takes the landscape arrangement),
# as a user without ads (--no-ads keeps the timed ad break from landing in the
# middle of a stroke): start on an empty data folder, pick a language and skip the onboarding,
# open a picture, fill three regions with the bucket, draw with the brush and the pencil, undo
# the pencil, pick a colour from the picture, make a palette of three colours in the colour
# page's editor and fill a fourth region with one of them, save, publish to the gallery, look
# at the works panel, quit; then start again and continue the same painting, which must come
# back with the palette and the selection as they were.
#
# Checks: every screenshot shows a drawn screen unlike the one before; the saved painting
# (painting_check against the picture's regions: its size, each filled region holds its
# colour, nothing crossed a line, the undone stroke is gone); the JPEG in the gallery; the
# saved record (the picture painted, the palette and the selection); the strip after the
# restart. TINTORA_E2E_KEEP=DIR keeps the screenshots.
#
# Usage: journey.sh TINTORA PAINTING_CHECK PICTURE_FILE [WxH]
source "$(dirname "$0")/lib.sh"
bin="$1"
check="$2"
picture="$3"
size="${4:-540x960}"
W=${size%x*}; H=${size#*x}
if [ -z "${TINTORA_E2E_IN_XVFB:-}" ]; then
  exec env TINTORA_E2E_IN_XVFB=1 timeout 280 xvfb-run -a -s "-screen 0 $((W + 40))x$((H + 40))x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
data="$scratch/data"
gallery="$scratch/gallery"
app_args=(--no-ads)
source "$(dirname "$0")/journey_lib.sh"

# A colour of the saved record's first custom palette, as RRGGBB.
record_colour() {
  jq -r ".customPacks[0].colors[$1].color | [.r, .g, .b] | map(. * 255 + 0.5 | floor) | @tsv" "$record" |
    awk '{printf "%02X%02X%02X", $1, $2, $3}'
}

# Layout (layout units). The tool area, the colour page and Done sit at the right edge in
# landscape (r), the popups at the centre (c); on a phone both are the whole canvas.
bucket=($(r 504 1580)); brush=($(r 661 1580)); pencil=($(r 818 1580))
done_button=($(r 890 104))
swatch() { r $(( 76 + 103 * ($1 - 1) )) 1290; } # the strip's Nth swatch
palette_title=($(r 546 1124)); slider_knob=($(r 536 1424))
if [ "$landscape" = 1 ]; then
  # Six columns of square cards; undo and picking in the rail down the left edge.
  cell=$(( (CW - 80 - 160) / 6 ))
  first_category=($(( 40 + cell / 2 )) $(( 270 + cell * 95 / 200 )))
  first_work=($(( 40 + cell / 2 )) $(( 270 + cell / 2 )))
  first_picture=($(( CW / 12 - 24 + 32 )) $(( 254 + (CW / 6 - 48) / 2 )))
  undo=(104 248); pick=(104 572)
  # The picture fills the window's height less a margin between the rail and the side panel.
  side=1872; left=$(( 192 + (CW - 1080 - 24 - 192 - side) / 2 )); top=24
else
  first_category=(280 500); first_work=(280 516); first_picture=(276 432)
  undo=(456 104); pick=(104 276)
  # The picture fills the square 188..892 x 249..953, clear of the side buttons.
  side=704; left=188; top=249
fi
# Picture regions: the picture is 2048 x 2048 pixels.
on_picture() { echo $(( left + $1 * side / 2048 )) $(( top + $2 * side / 2048 )); }
# Points deep inside four regions (60 pixels or more from their lines).
region_a=(1280 1440); region_b=(1640 1520); region_c=(640 980); region_d=(700 1420)
orange=FB8C00; yellow=FDD835; green=2E7D32; light_blue=29B6F6; purple=7E57C2 # the "Basic" palette

start
alive "start"
shot language
tap $(c 408 518)  # English
tap $(c 540 1555) # Done
shot onboarding
tap $(c 540 1736) # Get started
for _ in 1 2 3 4 5; do tap $(c 859 101); done # skip each question
tap $(c 540 1736) # Start colouring
shot home
tap "${first_category[@]}" # Animals
shot category
tap "${first_picture[@]}"  # its first picture: the opening animation, then the painting screen
sleep 1; settle
alive "opening a picture"
for _ in 1 2 3; do tap $(c 540 1595); done # the first painting session's tutorial: next, next, got it
shot painting

tap "${bucket[@]}"
tap $(swatch 2); tap $(on_picture "${region_a[@]}")  # orange
tap $(swatch 6); tap $(on_picture "${region_b[@]}")  # light blue
tap $(swatch 3); tap $(on_picture "${region_c[@]}")  # yellow
tap "${brush[@]}"; tap $(swatch 5)                          # green
drag $(on_picture 150 150) $(on_picture 600 150)
tap "${pencil[@]}"; tap $(swatch 8)                         # purple
drag $(on_picture 150 260) $(on_picture 600 260)
shot two-brushes
tap "${undo[@]}"                                      # the pencil stroke goes
shot undone
tap "${pick[@]}"; tap $(on_picture "${region_a[@]}") # pick the orange back from the picture
shot picked
near "$(colour_at "${slider_knob[@]}")" "$orange" || fail "picking did not take the picture's orange (slider shows $(colour_at "${slider_knob[@]}"))"

tap "${palette_title[@]}"                             # the colour page
shot colour-page
tap $(r 540 1800)                                     # New palette: the editor on a blank palette
shot editor-blank
tap $(c 188 388); tap $(c 760 916)                    # slot 1: red from the wheel
tap $(c 364 388); tap $(c 420 720)                    # slot 2: green
tap $(c 540 388); tap $(c 330 1000)                   # slot 3: sky blue, then less saturated
drag $(c 950 1484) $(c 660 1484)
shot editor
tap $(c 764 1684)                                     # Save
shot my-palettes
tap $(r 236 696)                                      # the new palette's row: it goes to the strip
tap $(swatch 2)                                       # its green
tap "${bucket[@]}"; tap $(on_picture "${region_d[@]}")
shot custom-palette
cp "$last" "$scratch/before-quit.png"

tap "${done_button[@]}"                               # saved
shot saved
tap $(c 540 1440)                                     # publish
shot rate
ls "$gallery"/Tintora/Tintora\ *.jpg >/dev/null 2>&1 || fail "publishing wrote no JPEG into the gallery's Tintora album"
jpeg=$(ls "$gallery"/Tintora/Tintora\ *.jpg | head -n 1)
[[ "$(basename "$jpeg")" =~ ^Tintora\ [0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}-[0-9]{2}-[0-9]{2}\.jpg$ ]] ||
  fail "the gallery file is named $(basename "$jpeg"), not by the local date and time"
[ "$(identify -format %m "$jpeg")" = JPEG ] || fail "$jpeg is not a JPEG"
tap $(c 350 1274)                                     # not now
tap $(c 840 1440)                                     # home
tap $(c 810 1810)                                     # the works tab
shot works
kill -TERM "$pid"
set +e; wait "$pid"; code=$?; set -e
[ "$code" = 0 ] || { tail -30 "$scratch/out"; fail "exit code $code after SIGTERM"; }

# The saved painting against the picture's regions.
painting="$data/Drawing/animals_cat.png"
[ -s "$painting" ] || fail "no painting file"
record="$data/SaveFolder/GameData"
jq -e . "$record" >/dev/null || fail "the saved record does not parse"
custom=$(record_colour 1)
claims=(fill="${region_a[0]},${region_a[1]}:$orange" fill="${region_b[0]},${region_b[1]}:$light_blue"
        fill="${region_c[0]},${region_c[1]}:$yellow" fill="${region_d[0]},${region_d[1]}:$custom"
        stroke=400,150:"$green" absent="$purple")
"$check" "$picture" "$painting" "${claims[@]}" >"$scratch/check" 2>&1 || { cat "$scratch/check"; fail "the saved painting"; }
[ "$(identify -format %wx%h "$jpeg")" = 2048x2048 ] || fail "the gallery JPEG is not the painting's size"

# The record: the picture painted, three colours in the new palette, its green selected.
jq -e '.textureSaveInfos._keys | index("animals_cat")' "$record" >/dev/null || fail "the record misses the painted picture"
[ "$(jq '[.customPacks[0].colors[] | select(.color.a > 0)] | length' "$record")" = 3 ] || fail "the new palette does not hold three colours"
[ "$(jq -r '.currentColorPackIdName + "/" + (.indexOnColorPack | tostring)' "$record")" = "New palette 1/1" ] ||
  fail "the selection is not the new palette's second swatch"
[ "$(jq -r .isFirstTime "$record")" = false ] || fail "the first run is still marked as first"

# A second start goes straight home; the work continues with the palette and selection kept.
start
alive "second start"
last=""
shot home-again
first_home=$(ls "$scratch"/*-home.png | head -n 1)
differ=$(compare -metric AE -fuzz 10% "$first_home" "$last" null: 2>&1 | awk '{printf "%d", $1}' || true)
[ "${differ:-0}" -lt $(( W * H / 10 )) ] || fail "the second start does not open on home ($differ pixels differ)"
tap $(c 810 1810)                                     # the works tab
tap "${first_work[@]}"                                # the work
shot work-popup
tap $(c 540 1560)                                     # continue
sleep 1; settle
shot continued
near "$(colour_at $(on_picture "${region_d[@]}"))" "$custom" || fail "the continued painting lost its fourth region"
# The strip (palette name, swatches, selection ring) is as it was before quitting.
read -r strip_x strip_y <<<"$(px $(r 0 1210))"
geometry=$(( W - strip_x ))x$(( 170 * s_num / s_den ))+${strip_x}+${strip_y} # the strip's band
strip_diff=$(compare -metric AE -fuzz 8% <(convert "$scratch/before-quit.png" -crop "$geometry" png:-) \
  <(convert "$last" -crop "$geometry" png:-) null: 2>&1 | awk '{printf "%d", $1}' || true)
[ "${strip_diff:-0}" -lt $(( W * H / 400 )) ] || fail "the strip after the restart differs from before ($strip_diff pixels)"
kill -TERM "$pid"
wait "$pid" || true
echo "journey $size: ok ($shots screenshots)"
