#!/usr/bin/env bash
# The Gallery drawn in a real (offscreen) window: a blank or broken frame
# compresses to a few kilobytes, a full one to far more.
. "$(dirname "$0")/lib.bash"

in_window --data-dir "$WORK/save" --window-size 1280x720 \
    --exec "scene Gallery; wait 1; screenshot $WORK/gallery.png" \
    >"$WORK/out" 2>"$WORK/err" || fail "exit $?: $(cat "$WORK/err")"
[ -s "$WORK/gallery.png" ] || fail "no screenshot written"
size=$(stat -c %s "$WORK/gallery.png")
[ "$size" -gt 100000 ] || fail "gallery screenshot is only $size bytes: blank or broken frame"
head -c 8 "$WORK/gallery.png" | od -An -tx1 | grep -q '89 50 4e 47' || fail "not a PNG"

# The same with SDL's software renderer, which the game draws with its own
# rasteriser: a full picture too.
SDL_RENDER_DRIVER=software in_window --data-dir "$WORK/save" --window-size 1280x720 \
    --exec "scene Gallery; wait 1; screenshot $WORK/soft.png" >"$WORK/out" 2>"$WORK/err" || fail "exit $?: $(cat "$WORK/err")"
size=$(stat -c %s "$WORK/soft.png")
[ "$size" -gt 100000 ] || fail "software screenshot is only $size bytes: blank or broken frame"

# Headless there is no picture to take.
expect_output 'error: NO_WINDOW' --exec "screenshot $WORK/none.png"
