#!/usr/bin/env bash
# Builds the browser build's libraries for WebAssembly from Debian's source packages: SDL2,
# SDL2_image (its built-in PNG reader), SDL2_mixer (its built-in MP3 decoder) and pugixml, as
# static libraries installed under build/web-deps/prefix (the `web` CMake preset looks there).
# A second run with that output present only checks it and takes a moment.
# Needs emscripten and dpkg-dev (tools/install_deps.sh --web); adds deb-src entries to apt's
# sources the first time (as root, or through sudo).
# Usage: tools/build_web_deps.sh [--force]  (--force rebuilds from scratch)
set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "$script")/.."
root=$(pwd)
out=${TIARA_WEB_DEPS:-$root/build/web-deps}
prefix=$out/prefix

# Debian 12's versions: the source package names and versions the build is known to work with.
sources=(
    "libsdl2 2.26.5+dfsg-1"
    "libsdl2-image 2.6.3+dfsg-1"
    "libsdl2-mixer 2.6.2+dfsg-2"
    "pugixml 1.13-0.2"
)
# The output is current while it was built by this very script (its versions and options).
stamp_text=$(sha256sum "$script" | cut -d ' ' -f 1)

if [[ "${1:-}" == "--force" ]]; then
    rm -rf "$out"
elif [[ -f "$prefix/.built" && "$(cat "$prefix/.built")" == "$stamp_text" ]]; then
    echo "build_web_deps: up to date in $prefix"
    exit 0
fi
# What another version of this script built (perhaps in another folder, copied here) is built
# again from the sources, which stay.
rm -rf "$out/build" "$prefix"

for tool in emcmake emcc dpkg-source; do
    command -v $tool >/dev/null || { echo "build_web_deps: no $tool (run tools/install_deps.sh --web)" >&2; exit 1; }
done
# Debian's emscripten runs its JavaScript tools under the node on PATH, which must find Debian's
# node modules (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

as_root() { if [[ $EUID -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

# apt-get source needs deb-src entries: one beside each deb entry of Debian's own sources.
ensure_deb_src() {
    apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:' && return
    local list=/etc/apt/sources.list.d/tiara-deb-src.sources
    echo "build_web_deps: adding $list"
    sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
        sed 's/^Types: deb$/Types: deb-src/' | as_root tee "$list" >/dev/null
    if [[ ! -s "$list" ]]; then
        grep -h '^deb http' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' | as_root tee "$list" >/dev/null
        as_root mv "$list" /etc/apt/sources.list.d/tiara-deb-src.list
    fi
    as_root apt-get -o DPkg::Lock::Timeout=300 update -q
}

fetch() {
    local package=$1 version=$2
    if ! ls -d "$out/src/$package"-*/ >/dev/null 2>&1; then
        ensure_deb_src
        mkdir -p "$out/src"
        (cd "$out/src" && apt-get source -q --only-source "$package=$version")
    fi
}

# As small as the compiler makes them: the page downloads them inside tiara.wasm, which is linked
# with link-time optimisation too (the web preset).
size_flags="-Oz -flto -DNDEBUG"

# configure_and_install NAME SOURCE_DIR [CMAKE OPTIONS...]
configure_and_install() {
    local name=$1 src=$2
    shift 2
    echo "build_web_deps: $name"
    emcmake cmake -S "$src" -B "$out/build/$name" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=$size_flags" "-DCMAKE_CXX_FLAGS_RELEASE=$size_flags" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$out/build/$name.log" 2>&1 ||
        { tail -n 30 "$out/build/$name.log"; exit 1; }
    cmake --build "$out/build/$name" -j "${TIARA_JOBS:-6}" >>"$out/build/$name.log" 2>&1 &&
        cmake --install "$out/build/$name" >>"$out/build/$name.log" 2>&1 ||
        { tail -n 30 "$out/build/$name.log"; exit 1; }
}

for entry in "${sources[@]}"; do
    fetch $entry
done
src_of() { ls -d "$out/src/$1"-*/ | head -n 1; }
mkdir -p "$out/build"

# SDL's configure runs each of its checks through emcc; checking by static library skips the
# link step of each (so library checks cannot fail: SDL's own iconv is taken, not a system one).
# The game uses SDL's video, events, audio, timers and files only: the subsystems it never calls
# stay out of tiara.wasm (13 KB of its gzipped size).
configure_and_install sdl2 "$(src_of libsdl2)" \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_SYSTEM_ICONV=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
    -DSDL_MISC=OFF
configure_and_install sdl2_image "$(src_of libsdl2-image)" \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
configure_and_install sdl2_mixer "$(src_of libsdl2-mixer)" \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
configure_and_install pugixml "$(src_of pugixml)" -DPUGIXML_BUILD_TESTS=OFF
# GoogleTest from Debian's libgtest-dev, for the tests the web-test preset runs under node.
if [[ -d /usr/src/googletest ]]; then
    configure_and_install googletest /usr/src/googletest -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON
fi

# SDL2_image's installed package configuration looks for libpng whenever PNG is on, although its
# built-in reader needs none.
sed -i '/find_dependency(PNG/d' "$prefix"/lib/cmake/SDL2_image/*.cmake

echo "$stamp_text" >"$prefix/.built"
echo "build_web_deps: done, in $prefix"
