#!/usr/bin/env bash
# A battle key changed as a person changes it: on the comfort panel beside
# the volumes, the attack key's button is clicked and F pressed; the key is
# kept over a restart, stands on the battle's attack button, and a battle
# fought with F for attack is won.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

won_1_1 "$WORK/save"

person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:30:00 --seed 1
ask "wait 1"
open_comfort_panel
text_of Canvas/Comfort/Panel/Attack/Label
[ "$TEXT" = "Space" ] || fail "attack starts on Space: $TEXT"
click Canvas/Comfort/Panel/Attack
text_of Canvas/Comfort/Panel/Attack/Label
[ "$TEXT" = "Press a key" ] || fail "the key button waits for a key: $TEXT"
ask "key F down; wait 0.1; key F up; wait 0.1"
text_of Canvas/Comfort/Panel/Attack/Label
[ "$TEXT" = "F" ] || fail "F is the attack key: $TEXT"
look comfort-keys
click Canvas/Comfort/Panel/Close
ask "wait 0.5"
shows Canvas/Settings || fail "closing the comfort panel shows the volumes again"
click Canvas/Settings/Panel/Close
person_end

# Another run: the key is the player's still.
win_1_1_attacking_with F F
