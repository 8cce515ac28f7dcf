#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vortiq need.
# Idempotent and quiet: packages already present are not fetched again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-image-formats-plugins
  libqt6sql6-sqlite libqt6sql6-psql libgl-dev libqt6opengl6-dev
  googletest libgtest-dev libbenchmark-dev
  libxlsxwriter-dev libgif-dev libjpeg62-turbo-dev zlib1g-dev
  fonts-liberation fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea
  poppler-utils xvfb xauth xdotool imagemagick x11-apps
  postgresql cups printer-driver-cups-pdf zbar-tools sqlite3 libsqlite3-dev
  # readers that open the exports in the tests
  libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-draw-nogui chromium libwmf-bin
)
if [ "${VORTIQ_WITH_FUZZ:-0}" = 1 ]; then
  packages+=(clang-16 libclang-rt-16-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq >/dev/null
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
