#!/usr/bin/env bash
# A battle a person fought in the window (keys, and clicks on the pause
# button and the pause popup's RESUME) is recorded; its replay prints the
# battle's line, in the window and headless, and the save stays as it was.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

# A named player past the tutorial battle, strong enough for a short fight.
"$TARROWIND" --headless --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 2 \
    --exec 'wait 1; press Canvas/EnterName/Panel/Ok; setint theFirstGamePlay 1; call PlayerData.addExp 200000' \
    >"$WORK/setup" 2>&1 || fail "setting up the player: $(tail -3 "$WORK/setup")"

person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:30:00 --seed 4
ask "wait 1"
close_level_up() { shows Overlay/LevelUp/Group && click Overlay/LevelUp/Group/Panel/Ok; return 0; }
close_level_up
click Canvas/Menu/Play
click Canvas/SelectLevel/Page0/Level1
click Canvas/PrePlay/Play
wait_for Canvas/LoadFake 10
wait_gone Canvas/LoadFake 10
ask "key Right down; wait 0.6; key Right up"
click Canvas/BtnPause
shows Canvas/PopupGamePause || fail "the pause button opens the pause popup"
ask "wait 0.5"
click Canvas/PopupGamePause/Panel/BtnResume
shows Canvas/PopupGamePause && fail "RESUME closes the pause popup"
fight_with_keys 300
shows Canvas/Result/PopupResult || fail "the battle ends in its result"
ask "wait 2"
close_level_up  # the battle's experience may level the hero up over the result
ask "wait 3"    # the stars show, then the result's buttons answer
look replay-result
person_end

recording=$(ls "$WORK/save/replays" | tail -1)
[ -n "$recording" ] || fail "the battle left no recording"
file="$WORK/save/replays/$recording"
grep -q '"pointer","down"' "$file" && grep -q '"down","Space"' "$file" || fail "the recording keeps the clicks and the keys"
line=$(grep -o '"battle":"{.*}"' "$file" | sed 's/^"battle":"//; s/"$//; s/\\"/"/g')
expect_text '"level":"1-1","difficulty":0,"result":"Victory"' "$line" "the recorded line"

before=$(cat "$WORK/save/prefs" "$WORK/save/replays/"* | md5sum)
headless=$("$TARROWIND" --headless --data-dir "$WORK/save" --replay "$file" 2>"$WORK/stderr") ||
    fail "headless replay: exit $?: $headless $(cat "$WORK/stderr")"
window=$(in_window --data-dir "$WORK/save" --window-size 640x360 --replay "$file" 2>"$WORK/stderr") ||
    fail "window replay: exit $?: $window $(cat "$WORK/stderr")"
for out in "$headless" "$window"; do
    [ "${out%,\"wallMs\":*}" = "${line%,\"wallMs\":*}" ] || fail "the replay prints the recorded line
printed:  $out
recorded: $line"
done
[ "$(cat "$WORK/save/prefs" "$WORK/save/replays/"* | md5sum)" = "$before" ] || fail "a replay changed the data folder"
exit 0
