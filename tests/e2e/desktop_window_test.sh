#!/bin/sh
# The desktop window under a virtual X display, driven by real X input: it opens letterboxed,
# its bars showing the screen's world going on, clicks at letterboxed window positions press the
# game's buttons (also after a resize), clicks in the bars press nothing, only the back keys reach
# the game, and the game ending the application closes the window with status 0. A second run
# survives odd window sizes and input outside the window, and quits with Ctrl+Q; a third, on the
# software renderer, plays on past a corrupt image and a corrupt edge picture (its bar flat) and
# is closed by its close button. First of all: with no display at all, a clear message,
# status 1.
# Usage: desktop_window_test.sh TIARA ASSET_DIR. Exits 77 (skipped) without Xvfb, xdotool or
# ImageMagick.
set -u
tiara=$1
assets=$2
work=$(mktemp -d)
fail() { echo "FAIL: $*"; exit 1; }

# No display: a clear message with the headless hint, exit status 1, no crash.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    "$tiara" --assets "$assets" --mute >"$work/nodisplay" 2>&1
status=$?
[ $status -eq 1 ] || { cat "$work/nodisplay"; fail "without a display the status is $status, not 1"; }
grep -q -- "--headless" "$work/nodisplay" || { cat "$work/nodisplay"; fail "no hint to use --headless"; }

# Tall enough for the 1000-pixel window of run 1 below wherever it is placed.
x_screen=1600x1400x24
. "$(dirname "$0")/x_session.sh"

# pixel X Y: the colour at window pixel (X, Y) of a capture of the window.
pixel() {
    import -window "$window" "$work/window.png" 2>/dev/null
    convert "$work/window.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$1+$2" info:
}
# brightness X Y W H: the mean of a window rectangle's pixels, 0 (black) to 255.
brightness() {
    import -window "$window" "$work/window.png" 2>/dev/null
    convert "$work/window.png" -crop "$3x$4+$1+$2" +repage -format "%[fx:int(255*mean)]" info:
}
# bar X Y W H: true when every pixel of the window rectangle is the letterbox's flat colour,
# #E4D3F5 (228, 211, 245), within 2 per channel.
bar() {
    import -window "$window" "$work/window.png" 2>/dev/null
    set -- $(convert "$work/window.png" -crop "$3x$4+$1+$2" +repage -format \
        "%[fx:int(255*minima.r+.5)] %[fx:int(255*maxima.r+.5)] %[fx:int(255*minima.g+.5)] %[fx:int(255*maxima.g+.5)] %[fx:int(255*minima.b+.5)] %[fx:int(255*maxima.b+.5)]" info:)
    [ "$1" -ge 226 ] && [ "$2" -le 230 ] && [ "$3" -ge 209 ] && [ "$4" -le 213 ] && [ "$5" -ge 243 ] && [ "$6" -le 247 ]
}
# edge X Y W H PICTURE CROP: true when the window rectangle shows the part CROP (ImageMagick
# geometry, in the picture's pixels) of the asset PICTURE scaled to fill it: the screen's edge art
# in its bar, within a root-mean-square difference of 4 %.
edge() {
    import -window "$window" "$work/window.png" 2>/dev/null
    convert "$work/window.png" -crop "$3x$4+$1+$2" +repage "$work/bar.png"
    convert "$assets/$5" -crop "$6" +repage -resize "$3x$4!" "$work/expected.png"
    error=$(compare -metric RMSE "$work/bar.png" "$work/expected.png" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
    awk -v e="$error" 'BEGIN { exit !(e != "" && e < 0.04) }' || { echo "edge $5: error $error" >&2; return 1; }
}
# channels X Y: sets r, g and b to the colour at window pixel (X, Y).
channels() {
    set -- $(pixel "$1" "$2" | tr , ' ')
    r=$1 g=$2 b=$3
}

# Run 1. A 900 x 720 window: the design (768 x 1024) is scaled by 720/1024 = 0.703125 to
# 540 x 720, with 180-pixel bars left and right. A design point (x, y) is at window pixel
# (180 + 0.703125 x, 0.703125 (1024 - y)).
"$tiara" --assets "$assets" --mute --window 900x720 >"$work/log" 2>&1 &
game=$!
wait_for "screen lodingscreen" 10
find_window
# Xvfb offers GL only in software: the runner takes SDL's software renderer without being told.
grep -q "renderer software" "$work/log" || fail "not on the software renderer under Xvfb"

# The screen is logged when its first step runs, before its first picture: give that a moment
# (the first start of a GPU driver can take a while).
n=0
while [ "$(pixel 450 360)" = "0,0,0" ]; do
    n=$((n + 1)); [ $n -gt 50 ] && fail "the design area is black"; sleep 0.1
done
# The bars, 256 design units each, show the nearest 256 columns of the loading screen's edge art.
edge 0 0 180 720 Edge_loading_left.png 256x1024+288+0 || fail "the left bar does not show the loading screen's edge"
edge 720 0 180 720 Edge_loading_right.png 256x1024+0+0 || fail "the right bar does not show the loading screen's edge"

# The loading screen's play button settles at design (657, 405) after about 13.5 s.
sleep 14.5
click 100 435                                            # in the left bar, level with it
sleep 0.5
grep -q "screen HelloWorld" "$work/log" && fail "a click in the letterbox pressed a button"
click 642 435                                            # on the button
wait_for "screen HelloWorld" 3

# Resized to 540 x 1000: the scale stays 0.703125, the bars move to the top and bottom (140 px,
# 199 design units of the title's edge art).
xdotool windowsize "$window" 540 1000
sleep 1
edge 0 0 540 140 Edge_title_top.png 768x199+0+185 || fail "the top bar does not show the title's edge"
edge 0 860 540 140 Edge_title_bottom.png 768x199+0+0 || fail "the bottom bar does not show the title's edge"
click 383 567                                            # the title's play button, design (545, 417)
wait_for "screen level_screen" 4

# Only the keys that mean back are the game's: letters, Space and Enter on the chooser leave it
# where it is; Escape leads back to the title screen, and Backspace there ends the game.
sleep 0.5
xdotool key --window "$window" x space Return
sleep 1
[ "$(grep -c "screen HelloWorld" "$work/log")" -eq 1 ] || { cat "$work/log"; fail "a letter, Space or Enter left the chooser"; }
xdotool key --window "$window" Escape
wait_for "screen HelloWorld" 3 2
sleep 0.5
xdotool key --window "$window" BackSpace
expect_exit "the game ended"
grep -q "quit" "$work/log" || fail "no quit line"

# Run 2: the advertising placeholders; tiny and very wide windows, a burst of clicks, a drag that
# leaves the window, Ctrl+Q.
"$tiara" --assets "$assets" --mute --window 540x720 --show-ads >"$work/log" 2>&1 &
game=$!
wait_for "screen lodingscreen" 10
find_window
# The game asks for a cross-promotion page at once: a dark placeholder over the whole game, under
# the yellow banner placeholder, until a click takes it away (540 x 720 has no bars).
channels 270 500
[ "$r" -lt 80 ] && [ "$b" -lt 100 ] || fail "no page placeholder over the game: $r,$g,$b"
click 270 500
sleep 0.3
channels 270 500
[ "$r" -gt 150 ] || fail "a click left the page placeholder up: $r,$g,$b"
channels 20 30
[ "$r" -gt 200 ] && [ "$b" -lt 120 ] || fail "no banner placeholder at the top: $r,$g,$b"
for size in "1 1" "1200 60" "20 900" "540 720"; do
    xdotool windowsize "$window" $size
    sleep 0.2
    kill -0 $game 2>/dev/null || fail "the runner died at window size $size"
done
xdotool mousemove --window "$window" 270 360 click --repeat 30 --delay 5 1
xdotool mousemove --window "$window" 270 360 mousedown 1 mousemove 5 5 mousemove 1270 1010 mouseup 1
sleep 0.3
kill -0 $game 2>/dev/null || fail "the runner died after the clicks and drags"
xdotool key --window "$window" ctrl+q
expect_exit "Ctrl+Q"

# Run 3, on SDL's software renderer (what the runner falls back to without a GPU driver): a
# corrupt image (the loading screen's background cut short) is reported by name while the game
# goes on, letterboxed; a 3 s stall (the runner stopped) is not made up for afterwards, so the
# game time falls behind the wall time; then the window's close button ends the run with status
# 0. A 400 x 400 window shows the design at 300 x 400 between 50-pixel bars.
mkdir "$work/assets"
ln -s "$(cd "$assets" && pwd)"/* "$work/assets/"
for cut in Portrait_BG.png Edge_loading_left.png; do
    rm "$work/assets/$cut"
    head -c 2000 "$assets/$cut" >"$work/assets/$cut"
done
started=$(date +%s.%N)
SDL_RENDER_DRIVER=software "$tiara" --assets "$work/assets" --mute --window 400x400 >"$work/log" 2>&1 &
game=$!
wait_for "screen lodingscreen" 10
grep -q "renderer software" "$work/log" || fail "not on the software renderer"
wait_for "Portrait_BG.png" 5
wait_for "'Edge_loading_left.png': cannot decode" 5
[ "$(grep -c "Edge_loading_left.png" "$work/log")" -eq 1 ] || fail "the corrupt edge picture was not reported once"
find_window
sleep 0.5
kill -0 $game 2>/dev/null || fail "the runner died on a corrupt image"
bar 0 0 50 400 || fail "the bar of the corrupt edge picture is not flat in the letterbox colour: $(pixel 25 200)"
edge 350 0 50 400 Edge_loading_right.png 128x1024+0+0 || fail "the software renderer's right bar does not show its edge"
[ "$(brightness 50 0 300 400)" -gt 20 ] || fail "the software renderer's design area is dark"
kill -STOP $game
sleep 3
kill -CONT $game
sleep 0.5
if command -v python3 >/dev/null 2>&1; then
    close_window >/dev/null || fail "could not ask the window to close"
    expect_exit "the window was closed after a stall"
else
    echo "note: no python3, so the close-button check did not run"
    xdotool key --window "$window" ctrl+q
    expect_exit "Ctrl+Q after a stall"
fi
wall=$(echo "$(date +%s.%N) $started" | awk '{print $1 - $2}')
game_time=$(sed -n 's/^\[\([0-9.]*\)\] quit$/\1/p' "$work/log")
[ -n "$game_time" ] || fail "no quit line"
awk -v t="$game_time" -v w="$wall" 'BEGIN { exit !(t < w - 2) }' ||
    fail "the game made up for the stall: game time $game_time s in $wall s"
echo "PASS"
