#!/usr/bin/env bash
# Equipping, played in the window as a person plays it: the main menu's
# Inventory button, a new ring's cell, its popup's Equip. The ring replaces
# the starter ring, the stats follow, and the save keeps both.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

run_menu 'give main RING-KAIRO-GREEN' >/dev/null
person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 5
ask "wait 0.5"
text_of Canvas/HeroStats/atk
atk=$TEXT

click Canvas/Menu/Inventory
click Canvas/Inventory/Equipment/Cell6
text_of Canvas/MainItemInfoPop/Panel/Name
[ "$TEXT" = "Sturdy Kairo Ring  +0" ] || fail "the new ring's popup: $TEXT"
text_of Canvas/MainItemInfoPop/Panel/Equip/Label
[ "$TEXT" = "Equip" ] || fail "a ring not worn offers Equip: $TEXT"
click Canvas/MainItemInfoPop/Panel/Equip
text_of Canvas/MainItemInfoPop/Panel/Equip/Label
[ "$TEXT" = "UnEquip" ] || fail "a worn ring offers UnEquip: $TEXT"
look equip-popup
click Canvas/MainItemInfoPop/Panel/Close
ask "wait 0.3"
shows Canvas/Inventory/Equipment/Cell6/Equipped || fail "the new ring's cell is marked"
shows Canvas/Inventory/Equipment/Cell1/Equipped && fail "the starter ring's mark went"
text_of Canvas/Inventory/Hero/atk
[ "$TEXT" -gt "$atk" ] || fail "attack rose from $atk: $TEXT"

ask "get PlayerData"
expect_text '"ringSlot":"RING-KAIRO-GREEN|7"' "$ANSWER" "the save wears the new ring"
expect_text "\"atk\":$TEXT" "$ANSWER" "the save holds the attack shown"
person_end
