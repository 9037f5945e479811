#!/usr/bin/env bash
# Contact sheet of the whole picture catalogue, for judging the pictures by eye: the category
# icons in a row at the top, then every picture on white with its name and kind, in catalogue
# order. Vector pictures are drawn by rsvg-convert (a second renderer beside the app's Qt one),
# raster outlines are flattened onto white.
#
#   scripts/contact-sheet.sh [GENERATED_ASSETS] [OUTPUT]
#
# GENERATED_ASSETS: the build's generated-assets folder (default build/release/generated-assets,
# else the first build/*/generated-assets holding a catalogue); OUTPUT: docs/catalogue.png.
# Needs ImageMagick (convert, montage), rsvg-convert (librsvg2-bin), jq and the DejaVu fonts.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
assets=${1:-}
out=${2:-$root/docs/catalogue.png}
thumb=${CONTACT_SHEET_THUMB:-160}
columns=${CONTACT_SHEET_COLUMNS:-16}

if [ -z "$assets" ]; then
  for candidate in "$root/build/release/generated-assets" "$root"/build/*/generated-assets; do
    if [ -f "$candidate/Configs/TextureConfigList.json" ]; then
      assets=$candidate
      break
    fi
  done
fi
catalogue="$assets/Configs/TextureConfigList.json"
if [ -z "$assets" ] || [ ! -f "$catalogue" ]; then
  echo "contact-sheet: no generated catalogue found; build the project first or pass its generated-assets folder" >&2
  exit 1
fi
for tool in convert montage rsvg-convert jq; do
  command -v "$tool" > /dev/null || { echo "contact-sheet: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One white thumbnail per picture, numbered so the sheet keeps the catalogue order.
render() { # source isSVG target
  if [ "$2" = true ]; then
    rsvg-convert --width "$thumb" --height "$thumb" --keep-aspect-ratio --background-color white "$1" -o "$3.tmp.png"
    convert "$3.tmp.png" -background white -gravity center -extent "${thumb}x${thumb}" "$3"
    rm -f "$3.tmp.png"
  else
    convert "$1" -background white -alpha remove -alpha off -resize "${thumb}x${thumb}" \
      -gravity center -extent "${thumb}x${thumb}" "$3"
  fi
}

mkdir -p "$work/pictures" "$work/icons"
count=0
declare -A seen=()
while IFS=$'\t' read -r name path svg; do
  [ -n "${seen[$name]:-}" ] && continue
  seen[$name]=1
  ext=png
  [ "$svg" = true ] && ext=svg
  file="$assets/$path.$ext"
  if [ ! -f "$file" ]; then
    echo "contact-sheet: missing $file" >&2
    exit 1
  fi
  count=$((count + 1))
  target=$(printf '%s/pictures/%04d.png' "$work" "$count")
  render "$file" "$svg" "$target"
  printf '%s\t%s [%s]\n' "$target" "$name" "$ext" >> "$work/pictures.tsv"
done < <(jq -r '.categories[].textures[] | [.textureName, .texturePath, (.isSVG | tostring)] | @tsv' "$catalogue")

icons=0
while IFS=$'\t' read -r name icon; do
  icons=$((icons + 1))
  target=$(printf '%s/icons/%04d.png' "$work" "$icons")
  convert "$assets/$icon.png" -background white -alpha remove -alpha off -resize "${thumb}x${thumb}" \
    -gravity center -extent "${thumb}x${thumb}" "$target"
  printf '%s\t%s\n' "$target" "icon: $name" >> "$work/icons.tsv"
done < <(jq -r '.categories[] | [.name, .icon] | @tsv' "$catalogue")

sheet() { # list output
  local args=()
  while IFS=$'\t' read -r file label; do
    args+=(-label "$label" "$file")
  done < "$1"
  montage "${args[@]}" -tile "${columns}x" -geometry "${thumb}x${thumb}+12+6" -font DejaVu-Sans -pointsize 10 \
    -background white "$2"
}
sheet "$work/icons.tsv" "$work/icons.png"
sheet "$work/pictures.tsv" "$work/pictures.png"

mkdir -p "$(dirname "$out")"
# Greyscale pictures, coloured icons: a 64-colour palette keeps the sheet small and readable.
convert "$work/icons.png" "$work/pictures.png" -background white -append +repage -dither None -colors 64 \
  -define png:compression-level=9 "PNG8:$out"
echo "contact-sheet: $count pictures, $icons category icons -> $out ($(stat -c %s "$out") bytes)"
