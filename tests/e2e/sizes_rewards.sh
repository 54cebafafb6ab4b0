#!/usr/bin/env bash
# Chests, the black market, the gifts, the missions and the shop read and
# touch well on a phone: on every screen and popup a player reaches there,
# no shown text is under 22 canvas pixels or cut by its rectangle, and every
# button a press reaches answers over 88 x 88 without pressing a neighbour. The title bar these
# screens share with the item screens (BACK and the wallet) is checked with
# those screens.
. "$(dirname "$0")/lib.bash"

clock=2026-12-20T10:00:00
# A player after a won 1-1, with keys of every kind (so every opening shows),
# rubies for the x10 chests, a VIP tier reached and a mission and an
# achievement to claim (so their buttons take presses).
"$TARROWIND" --headless --data-dir "$WORK/rich" --clock "$clock" --seed 2 \
    --exec "wait 1; $TUTORIALS_SEEN; press Canvas/EnterName/Panel/Ok; battle 1-1 0 bot
give key SILVER-KEY 11; give key GOLDEN-KEY 1; call PlayerData.addRuby 5000
call PlayerData.addTotalIAPPurchared 200; call PlayerData.refreshIapStackGift
call MissionData.addDone KILL-MONS 50; call AchievementData.addDone KILL-MONS 100" >"$WORK/setup" 2>&1 ||
    fail "setting up the player: $(tail -3 "$WORK/setup")"
# A player who never paid, offered the starter pack as the inventory's
# sequence of the menu tutorial ends.
"$TARROWIND" --headless --data-dir "$WORK/starter" --clock "$clock" --seed 2 \
    --exec "wait 1; ${TUTORIALS_SEEN/call TutorialData.setTutorial ACESSORIES 1; /}
press Canvas/EnterName/Panel/Ok; battle 1-1 0 bot" >"$WORK/setup" 2>&1 ||
    fail "setting up a player who never paid: $(tail -3 "$WORK/setup")"
# The same player without a ruby, for the not-enough-rubies notices.
cp -r "$WORK/rich" "$WORK/poor"
rubies=$("$TARROWIND" --headless --data-dir "$WORK/poor" --exec 'get PlayerData' 2>/dev/null |
    sed -n 's/.*"ruby":\([0-9]*\).*/\1/p')
[ -n "$rubies" ] || fail "the stored player has a ruby count"
"$TARROWIND" --headless --data-dir "$WORK/poor" --exec "call PlayerData.addRuby -$rubies" >/dev/null 2>&1 ||
    fail "taking the rubies"

# own_lines TREE : the tree without the shared title bar's subtree.
own_lines() {
    awk '/^ *TitleBar / { depth = match($0, /[^ ]/); skip = 1; next }
         skip && match($0, /[^ ]/) > depth { next }
         { skip = 0; print }' <<<"$1"
}

# check NAME SAVE ROOT SHOWN STEPS : the size faults of ROOT after STEPS,
# named; SHOWN is the widget the steps bring up (shown, not [inactive]).
check() {
    local out faults
    rm -rf "$WORK/run" && cp -r "$WORK/$2" "$WORK/run"
    out=$(in_window --window-size 1280x720 --data-dir "$WORK/run" --clock "$clock" --seed 3 \
        --exec "wait 1; $5; tree $3" 2>"$WORK/err") || fail "showing $1: $(tail -3 "$WORK/err")"
    grep -Eq "^ *$4 \\(" <<<"$out" || fail "$1 does not show $4:
$out"
    faults=$(size_faults "$(own_lines "$out")"; grep ' clipped' <<<"$out")
    [ -z "$faults" ] || fail "$1 breaks the phone sizes:
$faults"
}

chests="press Canvas/Menu/Chests; wait 0.6"
market="press Canvas/Menu/Market; wait 0.6"
gifts="press Canvas/Menu/Gifts; wait 0.6"
shop="press Canvas/Menu/Shop; wait 0.6"
battle="press Canvas/Menu/Play; wait 0.3; press Canvas/SelectLevel/Page0/Level1; press Canvas/PrePlay/Play; wait 4"
# name | save | root | shown | steps
screens="chests|rich|Canvas/Chests|KeyX10|$chests
chest opened x1|rich|Canvas/Chests/OpenX1|OpenX1|$chests; press Canvas/Chests/Kinds/SILVER/KeyX1; wait 1
chest opened x10|rich|Canvas/Chests/OpenX10|OpenX10|$chests; press Canvas/Chests/Kinds/DIAMOND/RubyX10; wait 1
chests without rubies|poor|Canvas/Chests|NotEnoughRuby|$chests; press Canvas/Chests/Kinds/LEGENDARY/RubyX10; wait 0.5
market|rich|Canvas/Market|Offer9|$market
market with a sold offer|rich|Canvas/Market|SoldOut|$market; press Canvas/Market/Offers/Offer0/Buy; wait 0.5
market without rubies|poor|Canvas/Market|NotEnoughRuby|$market; press Canvas/Market/Refresh; wait 0.5
daily gifts|rich|Canvas/Event|Day27|$gifts
daily gift claimed|rich|Canvas/Event|Claimed|$gifts; press Canvas/Event/Daily/Detail/Reward; wait 0.5
vip gifts|rich|Canvas/Event|GiftStack4|$gifts; press Canvas/Event/Tabs/VIP; wait 0.3
growth gifts|rich|Canvas/Event|Gift0|$gifts; press Canvas/Event/Tabs/Growth; wait 0.3
video gifts|rich|Canvas/Event|Step6|$gifts; press Canvas/Event/Tabs/Video; wait 0.3
video not ready|rich|Canvas/Event|VidNotReady|$gifts; press Canvas/Event/Tabs/Video; wait 0.3; press Canvas/Event/Video/Step0/Reward; wait 0.5
missions|rich|Canvas/Missions|Missions|press Canvas/Menu/Missions; wait 0.6
achievements|rich|Canvas/Missions|Achievements|press Canvas/Menu/Missions; wait 0.6; press Canvas/Missions/Tabs/Achievements; wait 0.3
shop packages|rich|Canvas/Shop|Package0|$shop
shop gems|rich|Canvas/Shop|Gem5|$shop; press Canvas/Shop/Tabs/Ruby; wait 0.3
shop items|rich|Canvas/Shop|Item0|$shop; press Canvas/Shop/Tabs/Items; wait 0.3
shop stamina|rich|Canvas/Shop|Stamina0|$shop; press Canvas/Shop/Tabs/Stamina; wait 0.3
shop without rubies|poor|Canvas/Shop|NotEnoughRuby|$shop; press Canvas/Shop/Tabs/Stamina; wait 0.3; press Canvas/Shop/Panels/Stamina/Stamina0/Buy; wait 0.5
shop no ads|rich|Canvas/Shop|Offer|$shop; press Canvas/Shop/Tabs/NoAds; wait 0.3
starter offer|starter|Canvas/StarterPack|StarterPack|call TutorialManager.skip; wait 1
shop in a battle|rich|Canvas/Shop|Gem5|$battle; call ShopManager.OnRuby; wait 0.5"

while IFS='|' read -r name save root shown steps; do
    check "$name" "$save" "$root" "$shown" "$steps"
done <<<"$screens"
