#!/usr/bin/env bash
# The README's example and the basic store commands.
. "$(dirname "$0")/lib.bash"

expect_output $'12/20/2026\n13k' --clock 2026-12-20T10:00:00 --exec 'get VIDEOGIFT; call CustomInt.toString 12500'

expect_output $'7\n<missing>\nhello world  x\n2.5' --clock 2026-12-20T10:00:00 --exec '
setint A 7; get A; delete A; get A
setstring S hello world  x; get S
setfloat F 2.5; get F'

# The clock moves with the game loop and can be set.
expect_output $'2026-12-20T10:00:00\n2026-12-20T10:01:30\n2027-01-01T00:00:00' --clock 2026-12-20T10:00:00 \
    --exec 'clock; wait 90; clock; clock 2027-01-01T00:00:00; clock'

# A date saved now is 0 s old; after a wait, exactly that old.
expect_output $'ok\n0\n75\n-1' --clock 2026-12-20T10:00:00 --exec '
call DatePassHelper.saveNowToPref T-START ddMMyyyyhhmmss; call DatePassHelper.getSecPassed T-START
wait 75; call DatePassHelper.getSecPassed T-START; call DatePassHelper.getSecPassed NEVER'
