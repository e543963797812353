#!/usr/bin/env bash
# Installs what building, testing and playing need on Debian 12 (as root, or through sudo).
# Pass --assets to add the tools the asset generator uses, --web to add what the browser build and
# its tests need (emscripten, Debian's source-package tools, chromium and firefox-esr, with a sound
# server for firefox's sound).
set -euo pipefail
if [[ $EUID -ne 0 ]]; then
    exec sudo "$0" "$@"
fi
packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev libpng-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    clang libclang-rt-dev
    default-jdk-headless
    xvfb xdotool imagemagick
)
for flag in "$@"; do
    case "$flag" in
        --assets) packages+=(sox libsox-fmt-mp3 lame espeak-ng librsvg2-bin python3-cairo) ;;
        --web)
            # pngquant, zopfli and lame make the site's smaller images and sounds, esbuild its
            # smaller scripts and styles (tools/site).
            packages+=(emscripten dpkg-dev chromium firefox-esr pulseaudio pngquant zopfli lame esbuild)
            # Node.js may come from elsewhere with its own npm; Debian's npm only where there is none.
            command -v npm >/dev/null || packages+=(nodejs npm)
            ;;
        *) echo "install_deps.sh: unknown flag '$flag' (use --assets, --web)" >&2; exit 2 ;;
    esac
done
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=300 update -q
apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${packages[@]}"
