#!/usr/bin/env bash
# A gamepad button changed as a person changes it: on the comfort panel the
# Rebind switch turns the actions' buttons to the gamepad's, the attack's is
# clicked and the pad's Y pressed (the first skill, which had Y, takes X);
# the button is kept over a restart, the attack button still names the
# keyboard's key, and a battle fought with Y for attack is won.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

won_1_1 "$WORK/save"

person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:30:00 --seed 1
ask "wait 1"
open_comfort_panel
click Canvas/Comfort/Panel/Device
text_of Canvas/Comfort/Panel/Device/Label
[ "$TEXT" = "GAMEPAD" ] || fail "the switch turns the panel to the gamepad: $TEXT"
text_of Canvas/Comfort/Panel/Attack/Label
[ "$TEXT" = "X" ] || fail "attack starts on the pad's X: $TEXT"
click Canvas/Comfort/Panel/Attack
text_of Canvas/Comfort/Panel/Attack/Label
[ "$TEXT" = "Press a button" ] || fail "the attack's button waits for a gamepad button: $TEXT"
ask "key F down; wait 0.1; key F up; wait 0.1"
text_of Canvas/Comfort/Panel/Attack/Label
[ "$TEXT" = "Press a button" ] || fail "a keyboard key is no gamepad button: $TEXT"
ask "key GamepadY down; wait 0.1; key GamepadY up; wait 0.1"
text_of Canvas/Comfort/Panel/Attack/Label
[ "$TEXT" = "Y" ] || fail "Y is the attack's button: $TEXT"
text_of Canvas/Comfort/Panel/Skill1/Label
[ "$TEXT" = "X" ] || fail "the first skill had Y and takes X: $TEXT"
look comfort-pad
click Canvas/Comfort/Panel/Device
text_of Canvas/Comfort/Panel/Attack/Label
[ "$TEXT" = "Space" ] || fail "the keyboard's attack key stays Space: $TEXT"
click Canvas/Comfort/Panel/Close
ask "wait 0.5"
click Canvas/Settings/Panel/Close
person_end

# Another run: the button is the player's still, and it attacks (the
# attack button names the keyboard's key).
win_1_1_attacking_with GamepadY Space
