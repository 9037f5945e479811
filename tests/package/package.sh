#!/usr/bin/env bash
# Builds the package, unpacks it (dpkg -x) into a scratch root, and checks what a user gets:
# runtime Depends computed from the binaries, the installed binary's --version and headless
# tour with no TINTORA_ variable set and the source and build trees hidden behind empty
# mounts (a private mount namespace, when this machine allows one) and absent from the
# resource roots it logs, a valid desktop entry and metainfo, every icon size, the
# manual page and the reminder units.
#   package.sh CPACK BUILD_DIR SOURCE_DIR APP_ID
source "$(dirname "$0")/../e2e/lib.sh"
cpack="$1"; build="$(realpath "$2")"; source_dir="$(realpath "$3")"; app_id="$4"

(cd "$build" && "$cpack" -G DEB -B "$scratch/pkg") >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/pkg/tintora_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libstdc++6 libc6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
if [ "$(id -u)" = 0 ]; then
  apt-get install -s -q "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt-get cannot install the package"; }
fi

root="$scratch/root"
dpkg -x "$deb" "$root"
bin="$root/usr/bin/tintora"
share="$root/usr/share"

# The build tree is hidden first: it may lie inside the source tree.
# A clean environment: no TINTORA_ variables, no display, a home of its own.
mkdir -p "$scratch/home"
run() { env -i PATH=/usr/bin:/bin HOME="$scratch/home" LANG=C.UTF-8 "$@"; }
hide=()
if unshare -m --propagation private true 2>/dev/null; then
  hide=(unshare -m --propagation private sh -c
        'mount -t tmpfs none "$0" && mount -t tmpfs none "$1" && shift && exec "$@"' "$build" "$source_dir")
else
  echo "package: no private mount namespace here; checking the logged resource roots only"
fi

version=$(run "${hide[@]}" "$bin" --version) || fail "--version"
[ "$version" = "tintora $(dpkg-deb -f "$deb" Version)" ] || fail "--version says '$version'"
run "${hide[@]}" "$bin" --demo "$scratch/shots" --data-dir "$scratch/data" >"$scratch/demo.log" 2>&1 \
  || { tail -20 "$scratch/demo.log"; fail "installed --demo"; }
shots=$(ls "$scratch/shots" | wc -l)
[ "$shots" -gt 5 ] || fail "the installed tour wrote $shots screenshots"
roots=$(grep -m1 "Resources from" "$scratch/data/logs/tintora.log") || fail "no resource roots in the log"
[[ "$roots" == *"$root/usr/share/tintora/assets"* ]] || fail "not the installed assets: $roots"
[[ "$roots" != *"$source_dir"* && "$roots" != *"$build"* ]] || fail "reads from the trees: $roots"

desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop entry"
grep -q "^Exec=tintora" "$share/applications/$app_id.desktop" || fail "desktop entry Exec"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$scratch/as.log" 2>&1 \
  || { cat "$scratch/as.log"; fail "metainfo"; }
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ "$(identify -format %wx%h "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $size"
done
[ -s "$share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "scalable icon"
zcat "$share/man/man1/tintora.1.gz" | grep -qF 'deliver\-reminders' || fail "manual page"
[ -s "$share/doc/tintora/copyright" ] || fail "no copyright file"
# Every catalogue picture ships with the thumbnail its cells read.
pictures=$(find "$share/tintora/assets/Pictures" -mindepth 2 \( -name '*.png' -o -name '*.svg' \) -not -path '*/Icons/*' | wc -l)
thumbnails=$(find "$share/tintora/assets/Thumbnails/Pictures" -name '*.png' | wc -l)
[ "$pictures" -gt 0 ] && [ "$thumbnails" -eq "$pictures" ] || fail "$thumbnails thumbnails for $pictures pictures"
for unit in tintora-reminders@.service tintora-reminders@.timer; do
  [ -s "$root/usr/lib/systemd/user/$unit" ] || fail "no $unit"
done
echo "package: ok ($(basename "$deb"), $shots screenshots)"
