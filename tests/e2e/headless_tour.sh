#!/usr/bin/env bash
# The tour without a display: exits 0, writes numbered screenshots that show the scene in
# tour order, and its save into the gallery lands as a JPEG in the given gallery folder's
# album "Tintora".
source "$(dirname "$0")/lib.sh"
bin="$1"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$bin" --demo "$scratch/tour" --gallery-dir "$scratch/gallery" >"$scratch/out" 2>&1 || { cat "$scratch/out"; fail "tour exit code"; }
grep -q "Tour screenshots" "$scratch/out" || fail "tour did not name its folder"
first=$(ls "$scratch/tour" | head -n 1)
[ "$first" = "01-welcome.png" ] || fail "first screenshot is '$first'"
n=$(colours "$scratch/tour/$first")
[ "$n" -gt 50 ] || fail "screenshot looks empty ($n colours)"

# The painting steps, in this order with nothing between them, each a drawn scene.
steps=$(ls "$scratch/tour" | sed -E 's/^[0-9]+-(.*)\.png$/\1/' | tr '\n' ' ')
want="picture colour-page pencil saved rate published works "
case "$steps" in *"$want"*) ;; *) fail "painting steps not in order: $steps" ;; esac
for step in colour-page pencil rate published; do
  shot=$(ls "$scratch/tour"/*-"$step".png)
  n=$(colours "$shot")
  [ "$n" -gt 50 ] || fail "$step screenshot looks empty ($n colours)"
done

# One publish, one picture named by the local date and time ("Tintora 2026-12-30
# 06-45-12.jpg"), a real JPEG of the painted picture.
pictures=$(find "$scratch/gallery" -type f 2>/dev/null || true)
[ "$(echo "$pictures" | grep -c .)" = 1 ] || fail "gallery holds: ${pictures:-nothing}"
[[ "$pictures" =~ ^"$scratch"/gallery/Tintora/Tintora\ [0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}-[0-9]{2}-[0-9]{2}\.jpg$ ]] ||
  fail "gallery file is $pictures"
[ "$(identify -format %m "$pictures")" = JPEG ] || fail "gallery file is no JPEG"
n=$(colours "$pictures")
[ "$n" -gt 50 ] || fail "gallery picture looks empty ($n colours)"
echo "headless tour: ok ($(ls "$scratch/tour" | wc -l) screenshots, gallery $(basename "$pictures"))"
