#!/usr/bin/env bash
# Installs the Debian packages the build needs, refreshing the package lists first when one is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config git
  nlohmann-json3-dev libglm-dev librecast-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libgl1-mesa-dev libgl1-mesa-dri
  fonts-dejavu-core xvfb xauth clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
