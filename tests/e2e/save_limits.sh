#!/usr/bin/env bash
# A save never grows past what the game reads back, and a data folder that
# cannot be made stops start-up with one plain line.
. "$(dirname "$0")/lib.bash"

big=$(head -c $((70 << 20)) /dev/zero | tr '\0' n)
out=$(printf 'call PlayerData.setName Kai\ncall PlayerData.setName %s\nsetstring FILLER %s\nrestart\nget FILLER\ncall PlayerData.setName Sixteen-letters!\ncall PlayerData.setName Seventeen-letters\nquit\n' \
    "${big:0:1000}" "$big" | "$TARROWIND" --headless --data-dir "$WORK/save" --exec - 2>"$WORK/err") || fail "exit $?: $(cat "$WORK/err")"
unset big
expected="ok
error: NAME_TOO_LONG
error: SAVE_TOO_LARGE
<missing>
ok
error: NAME_TOO_LONG"
[ "$out" = "$expected" ] || fail "expected:
$expected
got:
$out"
size=$(stat -c %s "$WORK/save/prefs")
[ "$size" -lt $((1 << 20)) ] || fail "the save grew to $size bytes"
player=$("$TARROWIND" --headless --data-dir "$WORK/save" --exec 'get PlayerData' 2>"$WORK/err")
[[ "$player" == *'"name":"Sixteen-letters!"'* ]] || fail "the name kept: $player"

touch "$WORK/plain-file"
"$TARROWIND" --headless --data-dir "$WORK/plain-file/save" --exec quit >"$WORK/out" 2>"$WORK/err"
status=$?
[ "$status" = 1 ] || fail "status $status for a data folder inside a file"
[ "$(wc -l <"$WORK/err")" = 1 ] || fail "more than one line: $(cat "$WORK/err")"
grep -q "^tarrowind: cannot use the data folder $WORK/plain-file/save: Not a directory$" "$WORK/err" ||
    fail "not explained: $(cat "$WORK/err")"
