#!/usr/bin/env bash
# Malformed scripts stop with status 2 and one line on standard error.
. "$(dirname "$0")/lib.bash"

expect_status() {
    local want="$1"; shift
    "$TARROWIND" --headless --data-dir "$WORK/save" "$@" >"$WORK/out" 2>"$WORK/err"
    local got=$?
    [ "$got" = "$want" ] || fail "status $got, want $want for $*"
}

expect_status 2 --exec 'frobnicate'
grep -q frobnicate "$WORK/err" || fail "unknown command not named"
expect_status 2 --exec 'setint A 7; call No.Such.Op; setint B 1'
grep -q 'No.Such.Op' "$WORK/err" || fail "unknown operation not named"
# Nothing after the bad command ran.
expect_output '<missing>' --exec 'get B'
expect_status 2 --exec 'call CustomInt.toString twelve'
expect_status 2 --exec 'wait soon'
expect_status 2 --clock 2026-13-01T00:00:00
expect_status 2 --bogus
grep -q 'unknown option --bogus' "$WORK/err" || fail "unknown option not named"
out=$("$TARROWIND" --help --data-dir "$WORK/help") || fail "--help: exit $?"
[[ "$out" == "usage: tarrowind "* ]] || fail "--help printed: $out"
expect_status 0 --exec 'quit; frobnicate'
# A clock at the calendar's end is refused, never an abort; one within the
# last year before it runs, its timers held at the calendar's end.
expect_status 2 --clock 9999-12-31T23:59:58 --exec 'wait 0.5'
grep -q 'before 9999-01-01' "$WORK/err" || fail "far clock refusal not explained"
expect_status 2 --exec 'clock 9999-06-01T00:00:00'
expect_status 0 --clock 9998-12-31T23:59:50 --exec 'wait 0.5; call AdsController.ShowAds; wait 0.5'
