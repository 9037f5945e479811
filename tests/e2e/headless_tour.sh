#!/usr/bin/env bash
# The tour without a display: exits 0 and writes numbered screenshots that show the scene.
source "$(dirname "$0")/lib.sh"
bin="$1"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --demo "$scratch/tour" >"$scratch/out" 2>&1 || { cat "$scratch/out"; fail "tour exit code"; }
grep -q "Tour screenshots" "$scratch/out" || fail "tour did not name its folder"
first=$(ls "$scratch/tour" | head -n 1)
[ "$first" = "01-welcome.png" ] || fail "first screenshot is '$first'"
n=$(colours "$scratch/tour/$first")
[ "$n" -gt 50 ] || fail "screenshot looks empty ($n colours)"
echo "headless tour: ok ($(ls "$scratch/tour" | wc -l) screenshots)"
