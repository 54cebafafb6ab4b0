# Sourced by the window benchmarks: a virtual X display, the way a player
# without a graphics card meets the game (the default renderer, a real X
# server), as opposed to SDL's offscreen driver.
#
# start_xvfb WORKDIR: starts Xvfb on the first free display from :77 and
# exports DISPLAY; the server is ended when the script exits. Without Xvfb
# installed it says so and falls back to SDL's offscreen driver.
start_xvfb() {
    local work=$1 n
    if ! command -v Xvfb >/dev/null; then
        echo "display: offscreen (Xvfb is not installed)"
        export SDL_VIDEODRIVER=offscreen
        return 0
    fi
    for n in $(seq 77 120); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
    done
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.05
    done
    [ -e "/tmp/.X11-unix/X$n" ] || { echo "Xvfb :$n did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
    export DISPLAY=":$n"
    unset SDL_VIDEODRIVER
    echo "display: Xvfb $DISPLAY"
}
