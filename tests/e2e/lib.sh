# Shared helpers of the end-to-end scripts.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintora-e2e-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Colour of one pixel of a PNG as "r,g,b" (ImageMagick).
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# Number of distinct colours: a drawn scene has many, an empty window one or two.
colours() { convert "$1" -format "%k" info:; }
