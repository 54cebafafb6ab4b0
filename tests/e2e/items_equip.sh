#!/usr/bin/env bash
# Equipping through the inventory screen: a new ring's cell opens its popup,
# Equip puts it on in place of the starter ring, the stats follow and the
# save keeps both after a restart.
. "$(dirname "$0")/lib.bash"

out=$(run_menu 'give main RING-KAIRO-GREEN; get PlayerData
press Canvas/Menu/Inventory; wait 0.1; press Canvas/Inventory/Equipment/Cell6; wait 0.4
tree Canvas/MainItemInfoPop/Panel/Name; press Canvas/MainItemInfoPop/Panel/Equip; wait 0.1
tree Canvas/MainItemInfoPop/Panel/Equip/Label; tree Canvas/Inventory/Equipment/Cell6/Equipped
tree Canvas/Inventory/Equipment/Cell1/Equipped')
expect_text 'Name (0,0) text="Sturdy Kairo Ring  +0"' "$out" "the cell opens the ring's popup"
expect_text 'Label (0,0) text="UnEquip"' "$out" "the button turns to UnEquip"
expect_line '^Equipped \(0,0\)$' "$out" "the new ring's cell is marked"
expect_line '^Equipped \[inactive\]' "$out" "the starter ring's mark went"

atk_before=$(grep -o '"atk":[0-9]*' <<<"$out" | head -1)
out=$(run_menu 'get PlayerData; press Canvas/Menu/Inventory; wait 0.1; tree Canvas/Inventory/Hero/RING/Count')
expect_text '"ringSlot":"RING-KAIRO-GREEN|7"' "$out" "the save wears the new ring"
atk_after=$(grep -o '"atk":[0-9]*' <<<"$out" | head -1)
[ "${atk_after#*:}" -gt "${atk_before#*:}" ] || fail "attack did not rise: $atk_before -> $atk_after"
expect_text 'Count (0,0) text="+0"' "$out" "the hero's ring slot shows the worn ring"
