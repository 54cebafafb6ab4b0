#!/usr/bin/env bash
# Upgrading, played in the window: the main menu's Upgrade button, the
# armour's gold button pays 100 gold for a certain first level and the daily
# mission counts it; then a price out of reach leaves the button deaf.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

run_menu '' >/dev/null
person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 5
ask "wait 0.5"
click Canvas/Menu/Upgrade
text_of Canvas/Upgrade/ARMOR/Gold/Price
[ "$TEXT" = "100" ] || fail "a common piece's first level costs 100 gold: $TEXT"
click Canvas/Upgrade/ARMOR/Gold
text_of Canvas/Upgrade/ARMOR/Level
[ "$TEXT" = "+1" ] || fail "the panel shows the new level: $TEXT"
shows Canvas/Upgrade/ARMOR/Success || fail "the success flash shows"
look upgrade-success

ask "get Inventory; get PlayerData; get MissionData"
expect_text '"key":"ARMOR-KAIRO-WHITE|1","level":1' "$ANSWER" "the save holds the level"
expect_text '"gold":900' "$ANSWER" "100 gold paid"
expect_text '{"code":"UP-ARMOR","done":1' "$ANSWER" "the mission counts the upgrade"

ask "call PlayerData.addGold -800"  # 100 gold left, the next level costs 140
click Canvas/Upgrade/TitleBar/Back
click Canvas/Menu/Upgrade
line_of Canvas/Upgrade/ARMOR/Gold
[[ "$LINE" == *"[not interactable]"* ]] || fail "140 gold is out of reach: $LINE"
click Canvas/Upgrade/ARMOR/Gold
ask "get PlayerData"
expect_text '"gold":100' "$ANSWER" "nothing paid"
person_end
