#!/usr/bin/env bash
# The battle's developer info panel: its INFO button shows in a developer
# run (--dev) only, and a press opens the panel on its hero tab.
. "$(dirname "$0")/lib.bash"

in_battle() {
    "$TARROWIND" --headless "$@" --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --play 1-1 0 \
        --exec 'wait 2; tree Canvas/DevInfo; press Canvas/DevInfo; wait 0.2; tree Canvas/PopupInfo/GroupHero'
}

out=$(in_battle 2>"$WORK/stderr")
[ $? = 2 ] && grep -q "no object Canvas/DevInfo" "$WORK/stderr" || fail "a player's battle has no INFO button: $out"

out=$(in_battle --dev 2>"$WORK/stderr") || fail "exit $?: $(tail -3 "$WORK/stderr")"
expect_line '^DevInfo \(0,0\) button rect=' "$out" "a developer's battle shows the INFO button"
expect_line '^GroupHero \(0,0\) rect=' "$out" "INFO opens the panel on the hero tab"
expect_text 'Hero lv: ' "$out" "the hero tab tells the hero's figures"
