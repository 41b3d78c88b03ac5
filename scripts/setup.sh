#!/usr/bin/env bash
# Installs the Debian 12 packages Velmar needs. Safe to run again.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6opengl6-dev
  qt6-l10n-tools qt6-translations-l10n libgl-dev
  libx11-dev libsqlite3-dev sqlite3 libsodium-dev libzint-dev libicu-dev libbenchmark-dev
  fonts-noto-core fonts-noto-ui-core python3-fonttools python3-freetype ttfautohint
  xvfb xauth
  poppler-utils zbar-tools
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
