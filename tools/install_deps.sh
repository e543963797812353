#!/usr/bin/env bash
# Installs what building, testing and playing need on Debian 12 (as root, or through sudo).
# Pass --assets to add the tools the asset generator uses.
set -euo pipefail
if [[ $EUID -ne 0 ]]; then
    exec sudo "$0" "$@"
fi
packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev libpng-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    default-jdk-headless
    xvfb xdotool imagemagick
)
if [[ "${1:-}" == "--assets" ]]; then
    packages+=(sox libsox-fmt-mp3 lame espeak-ng librsvg2-bin python3-cairo)
fi
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=300 update -q
apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${packages[@]}"
