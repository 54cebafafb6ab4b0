#!/usr/bin/env bash
# Crafting from the inventory: short of materials the craft is refused
# before the price is taken; with exactly the recipe the gold button crafts,
# the lights and the "Craft" animation end on the new piece, and the save
# holds the piece and neither the scroll nor any emptied stack.
. "$(dirname "$0")/lib.bash"

out=$(run_menu 'give scroll ARMOR-KAIRO-GREEN-SCROLL; give res LONG-VU 4; give res VAI-THO 10
press Canvas/Menu/Inventory; press Canvas/Inventory/Hero/Craft; wait 0.1
tree Canvas/Craft/Panel/Row1Number; press Canvas/Craft/Panel/Prices/Gold; wait 0.1
tree Canvas/Craft/NotEnoughMaterial; get PlayerData')
expect_text 'Row1Number (0,0) text="4/5"' "$out" "the short row"
expect_line '^NotEnoughMaterial \(0,0\)' "$out" "the material notice shows"
expect_text '"gold":1000' "$out" "a refused craft takes no gold"

out=$(run_menu 'give res LONG-VU 1
press Canvas/Menu/Inventory; press Canvas/Inventory/Hero/Craft; wait 0.1
press Canvas/Craft/Panel/Prices/Gold; press Canvas/Craft/Panel/Prices/Gold; wait 2
tree Canvas/Craft/GetItem/Panel/Name; press Canvas/Craft/GetItem/Ok; wait 0.1
tree Canvas/Craft/Panel/Empty
get Inventory; get PlayerData; get MissionData')
expect_text 'Name (0,0) text="Sturdy Kairo Armor"' "$out" "the new piece is presented"
expect_line '^Empty \(0,0\)' "$out" "the last scroll is gone: the empty state"
expect_text '"resourceItems":[],"scrollItems":[]' "$out" "no scroll and no emptied stack in the save"
expect_text '"key":"ARMOR-KAIRO-GREEN|7","level":0' "$out" "the product at level 0"
expect_text '"gold":0' "$out" "paid once: the second press came during the animation"
expect_text '{"code":"CRAFT","done":1' "$out" "the mission counts the craft"
