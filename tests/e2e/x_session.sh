# Shared by the window tests: a virtual X display of its own, and helpers that drive the runner
# in it (bench/desktop_costs.sh too). Source it after setting `work` (a temporary folder, removed
# on exit); it sets DISPLAY, `game` (the runner's pid, while it runs) and `window` (its X window,
# once found). `x_tools` names the tools needed (Xvfb, xdotool and ImageMagick unless set), and
# `x_screen` the display's size; exits 77 (skipped) when a tool is missing.

fail() { echo "FAIL: $*"; echo "--- runner log:"; cat "$work/log" 2>/dev/null; exit 1; }

for tool in ${x_tools:-Xvfb xdotool import convert}; do
    command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

# Xvfb picks a free display itself and writes its number (-displayfd): the window tests run side
# by side, and a number chosen here could be taken by the other before its server starts.
Xvfb -displayfd 3 -screen 0 ${x_screen:-1280x1024x24} -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
game=
window=
cleanup() {
    [ -n "$game" ] && kill $game 2>/dev/null
    kill $xvfb 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
i=0
until [ -s "$work/display" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "Xvfb did not start"; sleep 0.1
done
export DISPLAY=:$(cat "$work/display")
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
i=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt 50 ] && fail "Xvfb did not start"; sleep 0.1
done

# wait_for PATTERN SECONDS [COUNT]: until the runner has logged PATTERN (COUNT times).
wait_for() {
    n=0
    until [ "$(grep -c "$1" "$work/log")" -ge "${3:-1}" ]; do
        n=$((n + 1)); [ $n -gt $(($2 * 10)) ] && fail "no '$1' (${3:-1} times) within $2 s"; sleep 0.1
    done
}
# find_window: sets `window` to the runner's window.
find_window() {
    window=$(xdotool search --sync --pid $game | head -n 1)
    [ -n "$window" ] || fail "no window for the runner"
}
# expect_exit WHAT: the runner closes its window within 5 s of WHAT, with status 0.
expect_exit() {
    n=0
    while kill -0 $game 2>/dev/null; do
        n=$((n + 1)); [ $n -gt 50 ] && fail "the window did not close after $1"; sleep 0.1
    done
    wait $game
    status=$?
    game=
    [ $status -eq 0 ] || fail "the runner exited with $status after $1"
}
# click X Y: at window pixel (X, Y).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# close_window: asks the runner's window to close, as a window manager's close button does
# (WM_DELETE_WINDOW), through libX11 from python3's ctypes; prints the time it was sent (seconds
# since the epoch), after python's own start-up.
close_window() {
    python3 - "$window" <<'PY'
import ctypes, sys, time
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
x11.XFlush.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
event = XEvent()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, event.xclient.window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
print("%.6f" % time.time())
PY
}
# now: the time in seconds since the epoch.
now() { date +%s.%N; }
# seconds_between START END
seconds_between() { echo "$1 $2" | awk '{ printf "%.3f", $2 - $1 }'; }
