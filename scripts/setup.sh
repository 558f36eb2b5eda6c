#!/usr/bin/env bash
# Installs every Debian package the project needs when any is missing.
set -euo pipefail
packages=(g++ cmake make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libturbojpeg0-dev libjpeg62-turbo-dev libicu-dev libgtest-dev
          clang libclang-rt-dev clang-tidy clang-format xvfb xauth imagemagick x11-utils
          desktop-file-utils appstream dpkg-dev file ccache libexpat1-dev zlib1g-dev libbrotli-dev
          libheif-dev libjxl-dev qt6-image-formats-plugins weston qt6-wayland
          liblensfun-dev liblensfun-data-v1 libglib2.0-dev openbox xdotool python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq || true
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
