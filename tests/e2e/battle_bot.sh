#!/usr/bin/env bash
# `battle` on a fresh store: the tutorial line, then a victory on 1-1, then
# the store left as a person's battle would leave it.
. "$(dirname "$0")/lib.bash"

out=$("$TARROWIND" --headless --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 5 \
    --exec 'battle 1-1 0 bot' 2>"$WORK/stderr") || fail "exit $?: $(cat "$WORK/stderr")"
[ "$(echo "$out" | wc -l)" = 2 ] || fail "expected two lines, got: $out"
echo "$out" | sed -n 1p | grep -q '^{"level":"1-1","difficulty":0,"result":"Tutorial","time":' || fail "tutorial line: $out"
echo "$out" | sed -n 2p | grep -q '^{"level":"1-1","difficulty":0,"result":"Victory","time":[0-9]*,"stars":[123],' \
    || fail "victory line: $out"
echo "$out" | sed -n 2p | grep -q '"gameSeconds":[0-9.]*,"wallMs":[0-9]*}$' || fail "victory line ends: $out"

# An idle hero walks into each start box and never fights: a defeat.
out=$("$TARROWIND" --headless --data-dir "$WORK/save" --clock 2026-12-20T10:05:00 \
    --exec 'battle 1-1 0 idle' 2>"$WORK/stderr") || fail "exit $?: $(cat "$WORK/stderr")"
echo "$out" | grep -q '^{"level":"1-1","difficulty":0,"result":"Lose",.*"heroHp":0,' || fail "idle line: $out"

# A refusal prints its code (a fresh store has 100 energy).
out=$("$TARROWIND" --headless --data-dir "$WORK/poor" --clock 2026-12-20T10:00:00 \
    --exec 'call PlayerData.addEnergy -95; battle 1-1 0 idle' 2>"$WORK/stderr") || fail "exit $?: $(cat "$WORK/stderr")"
[ "$out" = $'ok\nerror: NOT_ENOUGHT_ENERGY' ] || fail "refusal: $out"

# --play starts the level as its play button would, before the script.
out=$("$TARROWIND" --headless --data-dir "$WORK/play" --clock 2026-12-20T10:00:00 --play 1-2 1 \
    --exec 'setint theFirstGamePlay 1; wait 2; tree' 2>"$WORK/stderr") || fail "exit $?: $(cat "$WORK/stderr")"
echo "$out" | grep -q '^GameManager ' || fail "--play did not open the battle: $out"
"$TARROWIND" --headless --data-dir "$WORK/play" --play 3-1 0 2>/dev/null && fail "--play 3-1 accepted"
"$TARROWIND" --headless --data-dir "$WORK/play" --play 1-1 2>/dev/null && fail "--play without a difficulty accepted"
exit 0
