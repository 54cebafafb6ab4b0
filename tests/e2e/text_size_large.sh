#!/usr/bin/env bash
# No text is cut or spills out of its rectangle on any screen, at the normal
# text size and at "large" (chosen on the comfort panel; a text grows as far
# as it still fits). `tree` marks a label whose text does not fit with
# " clipped" and a label drawn larger than its font size with " drawn=N".
. "$(dirname "$0")/lib.bash"

"$TARROWIND" --headless --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 2 \
    --exec 'wait 1; press Canvas/EnterName/Panel/Ok; battle 1-1 0 bot' >"$WORK/setup" 2>&1 ||
    fail "setting up a won 1-1: $(tail -3 "$WORK/setup")"

screen() {
    in_window --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:30:00 --seed 3 \
        --exec "wait 1; $1; tree" 2>"$WORK/err" || fail "showing $2: $(tail -3 "$WORK/err")"
}

# walk SIZE: every screen and popup a player reaches, none with a clipped text.
walk() {
    local name out
    local -A screens=(
        [menu]="wait 0.1"
        [settings]="press Canvas/TopBar/Settings; wait 0.5"
        [comfort]="press Canvas/TopBar/Settings; wait 0.3; press Canvas/Settings/Panel/Comfort; wait 0.5"
        [map]="press Canvas/Menu/Play; wait 0.5"
        [pre-play]="press Canvas/Menu/Play; wait 0.3; press Canvas/SelectLevel/Page0/Level1; wait 0.5"
        [skip-locked]="press Canvas/Menu/Play; wait 0.3; press Canvas/SelectLevel/Page0/Level2; wait 0.3; press Canvas/PrePlay/Skip; wait 0.3"
        [battle]="press Canvas/Menu/Play; wait 0.3; press Canvas/SelectLevel/Page0/Level1; press Canvas/PrePlay/Play; wait 4"
        [pause]="press Canvas/Menu/Play; wait 0.3; press Canvas/SelectLevel/Page0/Level1; press Canvas/PrePlay/Play; wait 4; key Escape down; wait 0.1; key Escape up; wait 0.5"
        [result]="press Canvas/Menu/Play; wait 0.3; press Canvas/SelectLevel/Page0/Level1; press Canvas/PrePlay/Play; fight bot; wait 4"
    )
    for name in Inventory Upgrade Skills Chests Market Gifts Missions; do
        screens[$name]="press Canvas/Menu/$name; wait 0.6"
    done
    for name in "${!screens[@]}"; do
        out=$(screen "${screens[$name]}" "$name")
        ! grep -q ' clipped' <<<"$out" || fail "$1 text is clipped on $name:
$(grep ' clipped' <<<"$out")"
    done
}

walk normal
out=$(screen "press Canvas/TopBar/Settings; wait 0.3; press Canvas/Settings/Panel/Comfort; wait 0.3
press Canvas/Comfort/Panel/TextSize; wait 0.1" "the text size switch")
expect_line 'TextSize \(0,0\) button' "$out" "the comfort panel has a text size switch"
expect_line '^ +Label \(0,0\) text="LARGE"' "$out" "the switch shows the large size"
out=$(screen "wait 0.1" "the menu")
expect_line 'text="PLAY" font=[0-9]+ drawn=[0-9]+' "$out" "large draws the menu's texts larger"
walk large
