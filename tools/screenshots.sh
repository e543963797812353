#!/bin/sh
# Regenerates the README screenshots in docs/screenshots/ from the committed play-through
# scripts, headless, through the game's own renderer. Usage: tools/screenshots.sh [BUILD_DIR]
# (default build/release; the tiara target must be built).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
tiara=$build/apps/tiara
[ -x "$tiara" ] || { echo "screenshots: $tiara not found; build the tiara target first" >&2; exit 1; }
out=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# script: shot to keep -> file name in docs/screenshots
run() {
    script=$1
    shift
    mkdir -p "$work/$script"
    "$tiara" --headless --script "$root/$script" --assets "$root/assets" --shots "$work/$script" >/dev/null
    while [ $# -gt 0 ]; do
        cp "$work/$script/$1.png" "$out/$2.png"
        shift 2
    done
}

mkdir -p "$out"
run tests/e2e/screens.txt loading loading title title hub chooser spa_exit_popup exit_popup
run tests/scripts/spa_playthrough.txt spa_start spa spa_pretty spa_done
run tests/scripts/makeup_playthrough.txt makeup_done makeup
run tests/scripts/dressup_playthrough.txt dressup_final dressup
echo "screenshots: wrote $(ls "$out" | wc -l) images to docs/screenshots/"
