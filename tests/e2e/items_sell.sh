#!/usr/bin/env bash
# Selling part of a stack, played in the window: the material's cell, the
# popup's + button to 5 of 12, SELL and the confirmation. The gold is paid
# for 5 and the save keeps the other 7.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

run_menu 'give res VAI-THO 12' >/dev/null
person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 5
ask "wait 0.5"
click Canvas/Menu/Inventory
click Canvas/Inventory/Tabs/Materials
click Canvas/Inventory/Materials/Cell0
click Canvas/ResItemInfoPop/Panel/Less
text_of Canvas/ResItemInfoPop/Panel/Number
[ "$TEXT" = "1/12" ] || fail "never fewer than one: $TEXT"
for i in 1 2 3 4; do click Canvas/ResItemInfoPop/Panel/More; done
text_of Canvas/ResItemInfoPop/Panel/Number
[ "$TEXT" = "5/12" ] || fail "five chosen: $TEXT"
text_of Canvas/ResItemInfoPop/Panel/Price
[ "$TEXT" = "Sell for :10" ] || fail "the price follows the amount: $TEXT"
click Canvas/ResItemInfoPop/Panel/Sell
text_of Canvas/SellPop/Panel/Content
[ "$TEXT" = "Sell 5 x Rough Cloth for 10 gold?" ] || fail "the confirmation names the sale: $TEXT"
look sell-confirmation
click Canvas/SellPop/Panel/Sell
ask "wait 0.3"
text_of Canvas/Inventory/Materials/Cell0/Count
[ "$TEXT" = "7" ] || fail "the cell shows what is left: $TEXT"

ask "get Inventory; get PlayerData"
expect_line '"code":"VAI-THO","key":"VAI-THO\|[0-9]+","number":7}' "$ANSWER" "the save keeps 7"
expect_text '"gold":1010' "$ANSWER" "5 x 2 gold paid"
person_end
