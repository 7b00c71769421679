#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-l10n-tools qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev
  libgl-dev libxkbcommon-dev fonts-dejavu-core fonts-liberation
  libsqlite3-dev sqlite3
  libpq-dev postgresql postgresql-client
  libcrypt-dev
  libxlsxwriter-dev libfreexl-dev
  libgtest-dev libgmock-dev googletest
  zlib1g-dev unzip
  poppler-utils
  xvfb openbox xdotool x11-utils x11-apps
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
