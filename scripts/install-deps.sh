#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking Orvane needs.
# Idempotent: packages already present are skipped, so a second run does nothing.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
  # Qt 6
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6svg6-dev qt6-multimedia-dev
  qt6-image-formats-plugins libgl-dev libxkbcommon-dev qtkeychain-qt6-dev
  qt6-l10n-tools qt6-translations-l10n
  # Japanese and Chinese letters on screen
  fonts-noto-cjk
  # the screen's colour profile from the X server
  libxcb1-dev
  # picture codecs
  libmagick++-dev libopenjp2-7-dev libjxr-dev libjxr-tools libexiv2-dev imagemagick
  libjpeg62-turbo-dev libpng-dev
  # the photo catalogue: SQLite (FTS5, WAL) and the content hash
  libsqlite3-dev libxxhash-dev
  # import from cameras and phones (libgphoto2); the gphoto2 program is the import benchmark's reference
  libgphoto2-dev gphoto2
  # today's picture formats, lossless JPEG transforms, colour profiles
  libwebp-dev libavif-dev libheif-dev libjxl-dev libraw-dev libturbojpeg0-dev liblcms2-dev
  # media
  libavformat-dev libavcodec-dev libavutil-dev libavfilter-dev libswscale-dev
  libswresample-dev libavdevice-dev libsdl2-dev libsdl2-mixer-dev ffmpeg
  # archives, mail, network, XML
  libzip-dev zlib1g-dev libcurl4-openssl-dev libgmime-3.0-dev libssl-dev libpugixml-dev openssl unzip
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libopencv-dev libjpeg-turbo-progs
  webp libavif-bin libheif-examples libjxl-tools libraw-bin libimage-exiftool-perl liblcms2-utils
  # the catalogue benchmarks' references (sqlite3 on the same database, exiv2 -pa)
  sqlite3 exiv2
  xvfb xauth xdotool ristretto dovecot-pop3d python3-aiosmtpd python3-pil curl
  # real photographs for the benchmarks (bench/support/BenchPhotos.cpp)
  plasma-workspace-wallpapers
  # a private keyring for the keyring tests
  dbus-daemon dbus-bin gnome-keyring
  # reading printed PDF files in the print tests (pdftotext, pdfinfo, pdftoppm)
  poppler-utils
  # the modern web album checked in headless Chromium (chromedriver) and by html5lib
  chromium chromium-driver python3-html5lib
  # desktop integration checks (launcher and metainfo validation)
  desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
