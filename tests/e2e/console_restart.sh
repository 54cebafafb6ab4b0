#!/usr/bin/env bash
# Saved state survives a restart and a new launch; the property service
# writes through at once.
. "$(dirname "$0")/lib.bash"

expect_output $'false\nok\ntrue\ntrue\n1' --clock 2026-12-20T10:00:00 --exec '
call PropertyService.GetBool NoAdsBool; call PropertyService.Set NoAdsBool true
call PropertyService.GetBool NoAdsBool; restart; call PropertyService.HasKey NoAdsBool; get NoAdsBool'

# A new launch on a later day resets the daily stamps.
expect_output '12/21/2026' --clock 2026-12-21T09:00:00 --exec 'get MISSIONDAILY'

# The same seed and commands give the same output.
a=$("$TARROWIND" --headless --data-dir "$WORK/a" --seed 7 --clock 2026-12-20T10:00:00 --exec 'keys' 2>/dev/null)
b=$("$TARROWIND" --headless --data-dir "$WORK/b" --seed 7 --clock 2026-12-20T10:00:00 --exec 'keys' 2>/dev/null)
[ "$a" = "$b" ] || fail "same seed, different output"
