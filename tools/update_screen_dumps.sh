#!/bin/sh
# Writes the golden scene dumps of every screen as built (tests/game/screen_dumps/) from the game
# as it is now, for when a screen's build is meant to change; review the diff before committing.
# Usage: tools/update_screen_dumps.sh [BUILD_DIR] (default build/release, configured).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
cmake --build "$build" --target game_screen_dumps_test
TIARA_UPDATE_DUMPS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/tests/game/game_screen_dumps_test" >/dev/null
echo "update_screen_dumps: wrote $(ls "$root/tests/game/screen_dumps" | wc -l) dumps to tests/game/screen_dumps/"
git -C "$root" diff --stat -- tests/game/screen_dumps
