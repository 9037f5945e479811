# Shared helpers of the end-to-end scripts.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintora-e2e-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Colour of one pixel of a PNG as "r,g,b" (ImageMagick).
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# Number of distinct colours: a drawn scene has many, an empty window one or two.
colours() { convert "$1" -format "%k" info:; }
# Waits up to about 10 s for the app's window to be mapped at its size; prints its id, or fails showing the app's output file $1.
wait_window() {
  local id=""
  for _ in $(seq 1 100); do
    id=$(timeout 5 xdotool search --name "^Tintora$" 2>/dev/null | head -n 1 || true)
    # A window found before it is mapped still has the 1 x 1 size it was made with.
    if [ -n "$id" ] && ! timeout 5 xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: 1x1$"; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  cat "$1" >&2
  fail "no window"
}
# Screenshot of window $1 into $2. A window that is still being mapped or redrawn can refuse
# the read ("Resource temporarily unavailable"): try again a few times before giving up.
shoot() {
  for _ in 1 2 3 4 5; do
    timeout 10 import -window "$1" "$2" 2>/dev/null && return 0
    sleep 0.3
  done
  timeout 10 import -window "$1" "$2"
}
