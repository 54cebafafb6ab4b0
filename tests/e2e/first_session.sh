#!/usr/bin/env bash
# The first session of a new player, driven through the screens with
# `press`: name entry, the level map, 1-1's sheet and its play button, the
# tutorial battle and the real battle (fought by the bot), the result and its
# home button, and back on the map with 1-1's stars and 1-2 open.
. "$(dirname "$0")/lib.bash"

run() {
    "$TARROWIND" --headless --data-dir "$WORK/save" --seed 5 --clock 2026-12-20T10:00:00 --exec "$1" \
        2>"$WORK/stderr" || fail "exit $?: $(cat "$WORK/stderr")"
}
# expect PATTERN TEXT WHAT: TEXT has a line matching PATTERN.
expect() { grep -Eq -- "$1" <<<"$2" || fail "$3
expected a line matching: $1
in:
$2"; }
reject() { ! grep -Eq -- "$1" <<<"$2" || fail "$3: unexpected line matching $1"; }
# The end of a widget's tree line: its rectangle on the canvas (and a
# button's touch area).
rect=' rect=[0-9]+,[0-9]+,[0-9]+,[0-9]+( touch=[0-9]+x[0-9]+)?'

# 1. Arrival: the name entry comes first; OK keeps the generated name.
out=$(run 'wait 1; tree Canvas/EnterName; press Canvas/EnterName/Panel/Ok; wait 1
tree Canvas/EnterName; tree Canvas/TopBar/nameinbg')
expect '^EnterName \(0,0\) rect=0,0,1280,720$' "$out" "the name entry shows on a new install"
expect 'Text \(0,0\) text="Guest[0-8]{5}"' "$out" "a generated guest name"
expect '^EnterName \[inactive\]' "$out" "OK closes the name entry"
expect 'nameinbg .*text="Lv:1 Guest[0-8]{5}"' "$out" "the top bar shows the chosen name"

# 2. The level map on a fresh install: 1-1 open with no stars, 1-2 locked;
#    1-1's sheet opens from its node.
out=$(run 'wait 1; press Canvas/Menu/Play; tree Canvas/SelectLevel/Page0/Level1
press Canvas/SelectLevel/Page0/Level2; press Canvas/SelectLevel/Page0/Level1
tree Canvas/PrePlay/Panel/Name; press Canvas/PrePlay/Skip; tree Canvas/PrePlay/SkipLocked
press Canvas/PrePlay/Close')
expect "^Level1 \(0,0\) button$rect\$" "$out" "1-1 can be pressed"
reject '^    Star[123] \(0,0\)' "$out" "no star on 1-1 yet"
expect '^error: NOT_PRESSABLE$' "$out" "1-2 is locked"
expect 'Name \(0,0\) text="1-1"' "$out" "the sheet of 1-1"
expect '^SkipLocked \(0,0\)' "$out" "a press on the skip of a level never won says why"
expect 'text="Win this level on this difficulty first: only a won level can be skipped."' "$out" \
    "the skip says a level must be won first"

# 3. The battles: 1-1's play button pays and loads the tutorial battle, the
#    bot fights it and then the real one, the result shows, and its home
#    button goes back to the menu.
out=$(run 'wait 1; press Canvas/Menu/Play; press Canvas/SelectLevel/Page0/Level1
press Canvas/PrePlay/Play; fight bot; tree Canvas/Result/PopupResult/Panel/GroupWin/Title
press Canvas/Result/PopupResult/Panel/BtnHome; wait 1; tree Canvas/Menu/Play')
expect '"result":"Tutorial"' "$out" "the first battle is the tutorial"
expect '"result":"Victory"' "$out" "the bot wins 1-1"
expect 'Title \(0,0\) text="VICTORY"' "$out" "the result shows the victory"
expect "^Play \(0,0\) button$rect\$" "$out" "home again in the menu"
stars=$(grep -o '"result":"Victory"[^}]*' <<<"$out" | grep -o '"stars":[0-9]' | cut -d: -f2)
[ -n "$stars" ] && [ "$stars" -ge 1 ] || fail "a victory with stars: $out"

# 4. Back on the map: 1-1 shows its stars, 1-2 is open with the marker and
#    its sheet opens.
out=$(run 'wait 1; press Canvas/Menu/Play; tree Canvas/SelectLevel/Page0/Level1
tree Canvas/SelectLevel/Page0/Level2; press Canvas/SelectLevel/Page0/Level2; tree Canvas/PrePlay/Panel/Name')
shown=$(sed -n '/^Level1 /,/^Level2 /p' <<<"$out" | grep -Ec "^    Star[123] \(0,0\)$rect\$")
[ "$shown" = "$stars" ] || fail "1-1 shows $shown stars, won with $stars:
$out"
level2=$(sed -n '/^Level2 /,$p' <<<"$out")
expect "^Level2 \(0,0\) button$rect\$" "$level2" "1-2 is open"
expect '^  Lock \[inactive\]' "$level2" "1-2 has no lock"
expect "^  Marker \(0,0\)$rect\$" "$level2" "the marker stands on 1-2"
expect 'Name \(0,0\) text="1-2"' "$out" "the sheet of 1-2"
