#!/usr/bin/env bash
# The backdrop of a battle as `tree` shows it: the chosen chapter's place is
# on, and when the hero walks and the camera follows, each layer moves by its
# own amount: the sky most, the far range half the camera's way, the near
# range less, the ground not at all, the props in front the other way.
. "$(dirname "$0")/lib.bash"

"$TARROWIND" --headless --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 \
    --exec 'setint theFirstGamePlay 1' >/dev/null 2>"$WORK/stderr" || fail "exit $?: $(cat "$WORK/stderr")"
out=$("$TARROWIND" --headless --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --play 2-3 0 \
    --exec 'wait 4; tree Background/Background; key Right down; wait 3; key Right up; wait 1; tree Background/Background' \
    2>"$WORK/stderr") || fail "exit $?: $(cat "$WORK/stderr")"
echo "$out" | grep -q '^  BgMap1 \[inactive\]' || fail "the first chapter's place shows on 2-3: $out"
echo "$out" | grep -q '^  BgMap2 (' || fail "the second chapter's place is off on 2-3: $out"

# x LAYER N: the layer's x in the Nth tree printed.
x() { echo "$out" | grep "^    $1 (" | sed -n "${2}p" | sed 's/.*(\([-0-9.]*\),.*/\1/'; }
moved() { awk -v a="$(x "$1" 1)" -v b="$(x "$1" 2)" 'BEGIN { print b - a }'; }
sky=$(moved Sky) far=$(moved Far) near=$(moved Near) ground=$(moved Ground) fore=$(moved Foreground)
awk -v s="$sky" -v f="$far" -v n="$near" -v g="$ground" -v p="$fore" \
    'BEGIN { exit !(f > 3 && s > f && f > n && n > 0 && g == 0 && p < 0) }' ||
    fail "layers moved sky $sky far $far near $near ground $ground front $fore"
