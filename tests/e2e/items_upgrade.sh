#!/usr/bin/env bash
# Upgrading from the main menu's Upgrade button: the armour's gold button
# pays 100 gold for a certain first level, the daily mission counts it, and a
# price out of reach leaves the button unclickable.
. "$(dirname "$0")/lib.bash"

out=$(run_menu 'press Canvas/Menu/Upgrade; wait 0.1
tree Canvas/Upgrade/ARMOR/Gold/Price; press Canvas/Upgrade/ARMOR/Gold; wait 0.1
tree Canvas/Upgrade/ARMOR/Level; tree Canvas/Upgrade/ARMOR/Success
get Inventory; get PlayerData; get MissionData')
expect_text 'Price (0,0) text="100"' "$out" "a common piece's first level costs 100 gold"
expect_text 'Level (0,0) text="+1"' "$out" "the panel shows the new level"
expect_line '^Success \(0,0\)' "$out" "the success flash shows"
expect_text '"key":"ARMOR-KAIRO-WHITE|1","level":1' "$out" "the save holds the level"
expect_text '"gold":900' "$out" "100 gold paid"
expect_text '{"code":"UP-ARMOR","done":1' "$out" "the mission counts the upgrade"

out=$(run_menu 'call PlayerData.addGold -800; press Canvas/Menu/Upgrade; wait 0.1
tree Canvas/Upgrade/ARMOR/Gold; press Canvas/Upgrade/ARMOR/Gold; get PlayerData')
expect_line '^Gold \(0,0\) button \[not interactable\]' "$out" "140 gold is out of reach"
expect_line '^error: NOT_PRESSABLE$' "$out" "the button cannot be clicked"
expect_text '"gold":100' "$out" "nothing paid"
