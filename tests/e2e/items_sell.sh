#!/usr/bin/env bash
# Selling part of a stack: the slider's + button picks 5 of 12, the
# confirmation pays 5 x the sell value and the save keeps the other 7.
. "$(dirname "$0")/lib.bash"

out=$(run_menu 'give res VAI-THO 12
press Canvas/Menu/Inventory; press Canvas/Inventory/Tabs/Materials; wait 0.1
press Canvas/Inventory/Materials/Cell0; wait 0.4
press Canvas/ResItemInfoPop/Panel/Less
press Canvas/ResItemInfoPop/Panel/More; press Canvas/ResItemInfoPop/Panel/More
press Canvas/ResItemInfoPop/Panel/More; press Canvas/ResItemInfoPop/Panel/More
tree Canvas/ResItemInfoPop/Panel/Number; tree Canvas/ResItemInfoPop/Panel/Price
press Canvas/ResItemInfoPop/Panel/Sell; wait 0.4; tree Canvas/SellPop/Panel/Content
press Canvas/SellPop/Panel/Sell; wait 0.4
tree Canvas/Inventory/Materials/Cell0/Count
get Inventory; get PlayerData')
expect_text 'Number (0,0) text="5/12"' "$out" "five chosen, never fewer than one"
expect_text 'Price (0,0) text="Sell for :10"' "$out" "the price follows the amount"
expect_text 'Content (0,0) text="Sell 5 x Rough Cloth for 10 gold?"' "$out" "the confirmation names the sale"
expect_text 'Count (0,0) text="7"' "$out" "the cell shows what is left"
expect_line '"code":"VAI-THO","key":"VAI-THO\|[0-9]+","number":7}' "$out" "the save keeps 7"
expect_text '"gold":1010' "$out" "5 x 2 gold paid"
