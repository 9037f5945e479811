#!/usr/bin/env bash
# Installs what Tintora needs on Debian 12 (only what is missing), then configures and
# builds a preset (default: release). Idempotent; runs apt-get update only when a package
# is missing; uses sudo when not root.
#   scripts/setup.sh [preset]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"

packages=(
  # toolchain
  g++ cmake ninja-build make pkg-config ccache python3 clang-format clang-tidy git
  # Qt 6 (Widgets, Svg, Multimedia, DBus come with these)
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev
  # libraries
  nlohmann-json3-dev libpng-dev libjpeg62-turbo-dev libdeflate-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the import of the user's own pictures: OpenCV (core, imgproc) and the WebP and TIFF readers
  libopencv-dev qt6-image-formats-plugins
  # data converted into the app's resources at build time
  openclipart-svg bootstrap-icons
  # fonts with Vietnamese glyphs
  fonts-noto-core fonts-dejavu-core
  # real-window tests and the headless tour
  xvfb xauth xdotool imagemagick
  # reading window properties (the window icon) in the window tests
  x11-utils
  # a private session bus for the desktop-service tests (notifications, screen saver)
  dbus-daemon
  # closing the window as a window manager would, in the teardown test
  libxcb1-dev
  # the Debian package (CPack computes Depends with dpkg-shlibdeps, which needs file) and
  # the checks of its desktop entry and metainfo
  dpkg-dev file desktop-file-utils appstream
  # the catalogue contact sheet (scripts/contact-sheet.sh)
  librsvg2-bin jq
  # peers the benchmarks compare with (bench/publish)
  libturbojpeg0-dev
  # time-lapse videos (H.264 in MP4 through FFmpeg's libraries; ffprobe checks them in tests)
  libavcodec-dev libavformat-dev libswscale-dev ffmpeg
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
