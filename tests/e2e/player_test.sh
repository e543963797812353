#!/bin/sh
# What the desktop window offers the player around the game, under a virtual X display:
#  1. a quiet start without a sound device (one "playing silently" line, none of the audio
#     library's own), the window titled "Princess Makeover", a photo into a folder that cannot
#     be made (one line, the game goes on) and the close button;
#  2. M turns all sound off and on (the sound card's output, recorded by SDL's disk driver,
#     falls silent and comes back) and the choice is kept; P writes 768 x 1024 PNGs into the
#     pictures folder, never over each other; --record FILE writes the game's input (not the
#     tap that closes an advertisement placeholder, nor M and P) as a script that replays
#     headless to the same host requests and the same final scene; Ctrl+Q;
#  3. the next run starts muted, as kept;
#  4. a recording on a full disk leaves the earlier recording whole, says why in one line and
#     fails the run (exit status 3).
# Prints how long Ctrl+Q and the close button take to end the process.
# Usage: player_test.sh TIARA ASSET_DIR. Exits 77 (skipped) without Xvfb, xdotool or ImageMagick.
set -u
tiara=$1
assets=$2
work=$(mktemp -d)
. "$(dirname "$0")/x_session.sh"
command -v identify >/dev/null 2>&1 || { echo "SKIP: identify is not installed"; exit 77; }

mkdir -p "$work/home" "$work/blocked"
export HOME="$work/home"
unset XDG_CONFIG_HOME
settings="$work/home/.config/tiara/settings.txt"

# loudest SECONDS: the largest sample among the last SECONDS of the recorded sound output
# (16-bit stereo at 44.1 kHz).
loudest() {
    bytes=$(awk -v s="$1" 'BEGIN { print int(s * 44100) * 4 }')
    tail -c "$bytes" "$work/sound.raw" | od -An -v -td2 |
        awk '{ for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v } } END { print m + 0 }'
}
# quit_by WHAT: ends the runner by Ctrl+Q or the close button; prints and checks the time
# from the request to the end of the process.
quit_by() {
    if [ "$1" = close ]; then
        sent=$(close_window) || fail "could not ask the window to close"
    else
        sent=$(now)
        # Only the press: the runner quits on it, and a release sent after the window has gone
        # makes xdotool report a BadWindow error.
        xdotool keydown --window "$window" ctrl+q
    fi
    wait $game
    status=$?
    ended=$(now)
    game=
    [ $status -eq 0 ] || fail "the runner exited with $status after $1"
    took=$(seconds_between "$sent" "$ended")
    echo "quit by $1: the process ended $took s after the request"
    awk -v t="$took" 'BEGIN { exit !(t < 2) }' || fail "quitting by $1 took $took s"
}

# Run 1: no sound device (ALSA asked for a card that does not exist), a pictures folder that
# cannot be made, the close button.
echo "not a folder" >"$work/blocked/tiara"
SDL_AUDIODRIVER=alsa AUDIODEV=hw:7 XDG_PICTURES_DIR="$work/blocked" \
    "$tiara" --assets "$assets" --window 540x720 >"$work/log" 2>"$work/err" &
game=$!
wait_for "screen lodingscreen" 10
find_window
[ "$(xdotool getwindowname "$window")" = "Princess Makeover" ] || fail "the window is titled '$(xdotool getwindowname "$window")'"
xdotool key --window "$window" p
n=0
until grep -q "no photo" "$work/err"; do
    n=$((n + 1)); [ $n -gt 50 ] && { cat "$work/err"; fail "no line about the photo that could not be saved"; }; sleep 0.1
done
sleep 0.5
kill -0 $game 2>/dev/null || fail "the runner stopped after a photo it could not save"
quit_by close
grep -v "^D/main: tiara_native_start$" "$work/err" >"$work/err_lines"
[ "$(grep -c "playing silently" "$work/err_lines")" -eq 1 ] || { cat "$work/err"; fail "not one 'playing silently' line"; }
[ "$(grep -c "no photo: cannot make '$work/blocked/tiara'" "$work/err_lines")" -eq 1 ] || { cat "$work/err"; fail "not one line about the photo"; }
[ "$(wc -l <"$work/err_lines")" -eq 2 ] || { cat "$work/err"; fail "other lines on standard error"; }

# Run 2: the sound card's output goes to a file, in real time.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" XDG_PICTURES_DIR="$work/pictures"
# A 540 x 720 window shows the design at 0.703125 with no bars: design (x, y) is at window pixel
# (0.703125 x, 0.703125 (1024 - y)).
started=$(now)
"$tiara" --assets "$assets" --window 540x720 --show-ads --record "$work/session.txt" >"$work/log" 2>"$work/err" &
game=$!
wait_for "screen lodingscreen" 10
find_window
click 270 500                     # closes the cross-promotion placeholder: the game never sees it
sleep 1.5
[ "$(loudest 0.5)" -gt 100 ] || fail "no music in the sound output before M: loudest $(loudest 0.5)"

xdotool key --window "$window" m
wait_for "mute on" 3
sleep 0.5
[ "$(loudest 0.25)" -eq 0 ] || fail "sound after M: loudest sample $(loudest 0.25)"
grep -qx "muted=1" "$settings" || fail "the mute is not kept in $settings"

xdotool key --window "$window" p
wait_for "photo " 5
xdotool key --window "$window" p
wait_for "photo " 5 2
[ "$(find "$work/pictures/tiara" -name '*.png' | wc -l)" -eq 2 ] || fail "not two photos in $work/pictures/tiara"
for photo in "$work/pictures/tiara"/*.png; do
    grep -qF "photo $photo" "$work/log" || fail "the log does not say where $photo went"
    [ "$(identify -format '%m %wx%h' "$photo")" = "PNG 768x1024" ] || fail "$photo is $(identify -format '%m %wx%h' "$photo")"
done

xdotool key --window "$window" m
wait_for "mute off" 3
sleep 0.5
[ "$(loudest 0.5)" -gt 100 ] || fail "no sound after M again: loudest $(loudest 0.5)"
grep -qx "muted=0" "$settings" || fail "the sound back on is not kept"

# Into the spa, with a scrub over the face; the back key opens the exit pop-up.
until awk -v t="$(seconds_between "$started" "$(now)")" 'BEGIN { exit !(t > 14.5) }'; do sleep 0.1; done
click 462 435                     # the loading screen's play button, design (657, 405)
wait_for "screen HelloWorld" 3
sleep 1.5
click 383 427                     # the title's play button, design (545, 417)
wait_for "screen level_screen" 3
sleep 1
click 131 297                     # the spa, design (187, 602)
wait_for "screen makeover_section" 3
wait_for "host Show_Interstitial_AD" 3
sleep 0.5
click 270 360                     # closes the interstitial placeholder: not the game's either
sleep 0.5
click 127 657                     # the soap, design (181, 90)
sleep 0.5
xdotool mousemove --window "$window" 293 220 mousedown 1
for point in "280 240" "262 262" "250 300" "246 330" "260 350" "281 368" "300 380"; do
    xdotool mousemove --window "$window" $point
    sleep 0.05
done
xdotool mouseup 1
sleep 0.5
xdotool key --window "$window" Escape
sleep 0.5
xdotool key --window "$window" m   # muted for the next run
wait_for "mute on" 3 2
quit_by ctrl+q

# The recording: the game's input only, and a replay that reaches the same requests and scene.
first=$(grep -m 1 -E '^(tap|down|key|cancel) ' "$work/session.txt")
case "$first" in
    "tap 65"*) ;;
    *) cat "$work/session.txt"; fail "the first input recorded is '$first', not the play button" ;;
esac
[ "$(grep -c '^tap ' "$work/session.txt")" -eq 4 ] || { cat "$work/session.txt"; fail "not the four taps on the game recorded"; }
[ "$(grep -c '^key ' "$work/session.txt")" -eq 1 ] || fail "not one key recorded (M and P are the runner's)"
tail -n +2 "$work/session.txt" | grep -q '^dump$' || fail "the recording does not end with a dump"
SDL_AUDIODRIVER=dummy "$tiara" --headless --script "$work/session.txt" --assets "$assets" >"$work/replay" 2>/dev/null ||
    fail "the recording does not replay"
sed -n '/^# The scene when/,$p' "$work/session.txt" | tail -n +2 | sed 's/^# //' >"$work/recorded_scene"
grep -v '^\[' "$work/replay" >"$work/replayed_scene"
[ -s "$work/recorded_scene" ] || fail "no scene in the recording"
diff "$work/recorded_scene" "$work/replayed_scene" >/dev/null || {
    diff "$work/recorded_scene" "$work/replayed_scene" | head -20; fail "the replay ends in another scene"; }
grep ' host ' "$work/log" >"$work/window_requests"
grep ' host ' "$work/replay" >"$work/replay_requests"
diff "$work/window_requests" "$work/replay_requests" >/dev/null || {
    diff "$work/window_requests" "$work/replay_requests"; fail "the replay makes other host requests"; }
grep -q "sound tools_picked.mp3" "$work/replay" || fail "the replay never picked the soap"

# Run 3: the mute is kept; nothing is heard from the start.
rm -f "$work/sound.raw"
"$tiara" --assets "$assets" --window 540x720 >"$work/log" 2>"$work/err" &
game=$!
wait_for "mute on (kept" 10
wait_for "screen lodingscreen" 10
find_window
sleep 1.5
[ "$(loudest 1)" -eq 0 ] || fail "a muted start is heard: loudest sample $(loudest 1)"
quit_by ctrl+q

# Run 4: no file may grow beyond 512 bytes (a write beyond fails as on a full disk): the log
# fits, the recording's closing dump does not. (ulimit counts blocks of 512 bytes in dash, of
# 1024 in bash; either way the dump is larger.)
echo "# an earlier recording" >"$work/full.txt"
(trap '' XFSZ; ulimit -f 1; SDL_AUDIODRIVER=dummy exec "$tiara" --assets "$assets" --window 540x720 --record "$work/full.txt") \
    >"$work/log" 2>"$work/err" &
game=$!
wait_for "screen lodingscreen" 10
find_window
xdotool keydown --window "$window" ctrl+q
wait $game
status=$?
game=
[ $status -eq 3 ] || { cat "$work/err"; fail "a recording that was not kept exited with $status, not 3"; }
[ "$(grep -c "^tiara: the recording is not kept: cannot write '$work/full.txt': File too large$" "$work/err")" -eq 1 ] ||
    { cat "$work/err"; fail "not one line saying why the recording is not kept"; }
[ "$(cat "$work/full.txt")" = "# an earlier recording" ] || fail "the earlier recording was not left whole"
[ -z "$(find "$work" -maxdepth 1 -name 'full.txt.tmp*')" ] || fail "a temporary recording was left behind"
echo "PASS"
