#!/bin/sh
# The desktop runner's costs under a virtual X display (Xvfb), each against its floor, in one run:
# - CPU at rest on every screen (loading, title, hub, exit pop-up, each section), the runner
#   driven through them by X input, against bench/empty_window presenting 60 frames a second,
#   and against that window copying as much of itself each frame as the title and hub change;
# - start to the loading screen's first present (bench/first_frame game) against an empty
#   window's first present plus decoding the loading screen's images, medians of RUNS fresh
#   processes each, interleaved.
# Usage: bench/desktop_costs.sh [BUILD_DIR] [RUNS]   (default build/release, 9)
# Needs Xvfb and xdotool. Extra environment (SDL_RENDER_DRIVER=..., say) reaches the runner.
set -u
build=${1:-build/release}
runs=${2:-9}
tiara=$build/apps/tiara
assets=$(cd "$(dirname "$0")/../assets" && pwd)
work=$(mktemp -d)
# Tall enough that a 768 x 1024 window opens at its full size.
x_tools="Xvfb xdotool" x_screen=1024x1200x24
. "$(dirname "$0")/../tests/e2e/x_session.sh"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# cpu PID SECONDS: percent of a core PID uses over the next SECONDS.
ticks() { awk '{ print $14 + $15 }' /proc/$1/stat; }
cpu() {
    t0=$(ticks $1); s0=$(date +%s.%N)
    sleep $2
    t1=$(ticks $1); s1=$(date +%s.%N)
    awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v a="$s0" -v b="$s1" 'BEGIN { printf "%.1f", t / hz / (b - a) * 100 }'
}
# tap X Y: a click at design point (X, Y); the window shows the design at its own size.
tap() { xdotool mousemove --window "$window" "$1" $((1024 - $2)) click 1; }

floor=$("$build/bench/empty_window" idle 4)
echo "floor: empty 768x1024 window at 60 fps: $floor % of a core"
# The title and hub change about this share of the window every frame (render_bench's Step/).
changed=0.45
copy=$("$build/bench/empty_window" copy 4 $changed)
echo "floor with $changed of the window copied each frame: $copy % of a core = $(ratio "$copy" "$floor") x floor"

"$tiara" --assets "$assets" --window 768x1024 >"$work/log" 2>&1 &
game=$!
wait_for "screen lodingscreen" 10
find_window
grep "renderer" "$work/log"
# at NAME: measures the runner at rest on screen NAME.
at() {
    c=$(cpu $game 3)
    printf "%-16s %6s %% of a core  %5s x floor\n" "$1" "$c" "$(ratio "$c" "$floor")"
}
sleep 1; at loading
sleep 10; tap 657 405; wait_for "screen HelloWorld" 5
sleep 2; at title
tap 545 417; wait_for "screen level_screen" 5
sleep 1; at hub
for section in "makeover_section 187 602" "makeup_section 563 602" "dressup_section 378 212"; do
    set -- $section
    tap "$2" "$3"; wait_for "screen $1" 5
    sleep 2.5; at "$1"
    xdotool key --window "$window" Escape
    sleep 1; at "  exit pop-up"
    : >"$work/log"
    tap 179 77; wait_for "screen level_screen" 5
    sleep 1
done
xdotool key --window "$window" ctrl+q
wait $game
game=

for i in $(seq "$runs"); do
    "$build/bench/empty_window" first-present | tail -n 1 >>"$work/present"
    "$build/bench/first_frame" decode | tail -n 1 >>"$work/decode"
    "$build/bench/first_frame" game 2>/dev/null | tail -n 1 >>"$work/first"
done
present=$(median <"$work/present"); decode=$(median <"$work/decode"); first=$(median <"$work/first")
floor_start=$(awk -v a="$present" -v b="$decode" 'BEGIN { print a + b }')
echo "start: empty window's first present $present ms + decoding the loading screen's images $decode ms = $floor_start ms"
echo "start: the loading screen's first frame $first ms = $(ratio "$first" "$floor_start") x that (medians of $runs)"
