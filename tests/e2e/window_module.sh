#!/usr/bin/env bash
# The window comes from the module next to the executable: a headless run
# never needs it, and a window without it says what is missing.
. "$(dirname "$0")/lib.bash"

cp "$TARROWIND" "$WORK/tarrowind"
alone="$WORK/tarrowind"

out=$("$alone" --headless --data-dir "$WORK/save" --exec 'echo headless' 2>"$WORK/stderr") ||
    fail "headless without the module: exit $?: $(cat "$WORK/stderr")"
[ "$out" = headless ] || fail "headless without the module printed: $out"

status=0
SDL_VIDEODRIVER=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    "$alone" --data-dir "$WORK/save" --exec 'quit' >/dev/null 2>"$WORK/stderr" || status=$?
[ "$status" = 1 ] || fail "a window without the module: exit $status"
grep -q '^tarrowind: no window module (.*libtarrowind-window.so.*); use --headless$' "$WORK/stderr" ||
    fail "a window without the module said: $(cat "$WORK/stderr")"

# Beside its module, the same executable opens the window.
in_window --data-dir "$WORK/save" --exec "screenshot $WORK/menu.png" 2>"$WORK/stderr" ||
    fail "window: exit $?: $(cat "$WORK/stderr")"
[ -s "$WORK/menu.png" ] || fail "no screenshot from the window"
