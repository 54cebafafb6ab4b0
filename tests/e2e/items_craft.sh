#!/usr/bin/env bash
# Crafting, played in the window from the inventory's CRAFT button: short of
# materials the craft is refused before the price is taken; with exactly
# the recipe the gold button crafts, the animation ends on the new piece,
# and the save holds the piece and neither the scroll nor an emptied stack.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

run_menu 'give scroll ARMOR-KAIRO-GREEN-SCROLL; give res LONG-VU 4; give res VAI-THO 10' >/dev/null
person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 5
ask "wait 0.5"
click Canvas/Menu/Inventory
click Canvas/Inventory/Hero/Craft
text_of Canvas/Craft/Panel/Row1Number
[ "$TEXT" = "4/5" ] || fail "the short row: $TEXT"
click Canvas/Craft/Panel/Prices/Gold
shows Canvas/Craft/NotEnoughMaterial || fail "the material notice shows"
look craft-refused
click Canvas/Craft/NotEnoughMaterial/Ok
ask "get PlayerData"
expect_text '"gold":1000' "$ANSWER" "a refused craft takes no gold"

ask "give res LONG-VU 1"  # a battle's drop, while the screen is open
click Canvas/Craft/List/Tabs/Materials
click Canvas/Craft/List/Tabs/Scrolls
click Canvas/Craft/Panel/Prices/Gold
click Canvas/Craft/Panel/Prices/Gold  # during the animation: nothing
wait_for Canvas/Craft/GetItem 3
text_of Canvas/Craft/GetItem/Panel/Name
[ "$TEXT" = "Sturdy Kairo Armor" ] || fail "the new piece is presented: $TEXT"
look craft-done
click Canvas/Craft/GetItem/Ok
shows Canvas/Craft/Panel/Empty || fail "the last scroll is gone: the empty state"

ask "get Inventory; get PlayerData; get MissionData"
expect_text '"resourceItems":[],"scrollItems":[]' "$ANSWER" "no scroll and no emptied stack in the save"
expect_text '"key":"ARMOR-KAIRO-GREEN|7","level":0' "$ANSWER" "the product at level 0"
expect_text '"gold":0' "$ANSWER" "paid once"
expect_text '{"code":"CRAFT","done":1' "$ANSWER" "the mission counts the craft"
person_end
