#!/usr/bin/env bash
# After painting (the headless tour paints a picture and saves it), the painting's time-lapse
# is saved as a video into the gallery folder's album from the command line: an H.264 MP4
# at 30 frames a second, 10 to 32 seconds long, the painting's aspect with 1080 pixels on its
# longer side. A picture without a recording exits 1 with a message and writes nothing.
source "$(dirname "$0")/lib.sh"
bin="$1"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$bin" --demo "$scratch/tour" --data-dir "$scratch/data" --gallery-dir "$scratch/gallery" >"$scratch/out" 2>&1 ||
  { cat "$scratch/out"; fail "tour exit code"; }
recording=$(ls "$scratch/data/Drawing/"*.png.timelapse 2>/dev/null | head -n 1)
[ -n "$recording" ] || fail "the tour's painting has no recording: $(ls "$scratch/data/Drawing")"
picture=$(basename "$recording" .png.timelapse)
video="$scratch/gallery/Tintora/$picture time-lapse.mp4"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  timeout 120 "$bin" --timelapse "$picture" --output "$video" --data-dir "$scratch/data" >"$scratch/export" 2>&1 ||
  { cat "$scratch/export"; fail "export exit code"; }
[ -f "$video" ] || fail "no video in the gallery: $(find "$scratch/gallery" -type f)"
probe=$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,height,r_frame_rate,pix_fmt \
  -show_entries format=duration -of default=noprint_wrappers=1 "$video")
grep -qx "codec_name=h264" <<<"$probe" || fail "not H.264: $probe"
grep -qx "pix_fmt=yuv420p" <<<"$probe" || fail "not yuv420p: $probe"
grep -qx "r_frame_rate=30/1" <<<"$probe" || fail "not 30 fps: $probe"
w=$(sed -n 's/^width=//p' <<<"$probe"); h=$(sed -n 's/^height=//p' <<<"$probe")
[ $((w > h ? w : h)) = 1080 ] && [ $((w % 2)) = 0 ] && [ $((h % 2)) = 0 ] || fail "size $w x $h"
d=$(sed -n 's/^duration=//p' <<<"$probe")
awk -v d="$d" 'BEGIN { exit !(d >= 10 && d <= 32) }' || fail "duration $d s"

# No recording: exit 1, a message, no file.
rm "$recording"
if "$bin" --timelapse "$picture" --output "$scratch/none.mp4" --data-dir "$scratch/data" >"$scratch/none" 2>&1; then
  fail "an export without a recording succeeded"
fi
grep -q "no recording" "$scratch/none" || fail "no message: $(cat "$scratch/none")"
[ ! -e "$scratch/none.mp4" ] || fail "a file was left"
echo "timelapse: ok ($picture, $w x $h, $d s)"
