#!/usr/bin/env bash
# Every screen and popup of the item screens reads and touches well on a
# phone: the inventory with full grids, the item popups, the sale and slot
# popups with their notices, the item library, the gear upgrade, crafting
# (full, empty, after a craft and short of each price) and the skill tree
# with its panel, warning, notices and library. On each, no shown text is
# under 22 canvas pixels, none is cut, and every button a press reaches
# answers a fingertip (88 x 88) that presses nothing else (`size_faults`).
# Only the screens' own subtrees are walked: the menu's top bar has its own
# walk.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

# A player past the tutorials with materials, keys, scrolls enough for a
# dragged crafting list and the materials of one craft ("crafter"); the
# same player with every equipment cell filled ("full") and with no gold
# and no ruby left ("broke").
ask_game() { "$TARROWIND" --headless --data-dir "$WORK/$1" --clock 2026-12-20T10:00:00 --seed 2 --exec "$2" 2>&1; }
setup=$(ask_game crafter "wait 1; $TUTORIALS_SEEN; press Canvas/EnterName/Panel/Ok; battle 1-1 0 bot
call Inventory.extendSlot MAIN 52; call Inventory.extendSlot MATERIAL 20; give scroll ARMOR-KAIRO-GREEN-SCROLL 30
give res VAI-THO 20; give res LONG-VU 10; give res THAO-MOC 5; give key SILVER-KEY 2; give key GOLDEN-KEY 1") ||
    fail "setting up a player: $setup"
! grep -q '^error' <<<"$setup" || fail "setting up a player: $setup"
cp -r "$WORK/crafter" "$WORK/full"
setup=$(ask_game full "give main ARMOR-KAIRO-WHITE 60; call Inventory.getFreeSlotMain") || fail "filling the grid: $setup"
[ "$setup" = $'ok\n0' ] || fail "filling the grid: $setup"
cp -r "$WORK/crafter" "$WORK/broke"
purse=$(ask_game broke "get PlayerData")
gold=$(sed -n 's/.*"gold":\([0-9]*\).*/\1/p' <<<"$purse") ruby=$(sed -n 's/.*"ruby":\([0-9]*\).*/\1/p' <<<"$purse")
[ -n "$gold" ] && [ -n "$ruby" ] || fail "reading the purse: $purse"
setup=$(ask_game broke "call PlayerData.addGold -$gold; call PlayerData.addRuby -$ruby") &&
    [ "$setup" = $'ok\nok' ] || fail "emptying the purse: $setup"
# The material grid lists the scrolls first, then the material stacks.
firstMaterial=$(ask_game full "get Inventory" | grep -o '"key":"[^"]*-SCROLL|' | wc -l)
# A player who has no scroll yet.
setup=$(ask_game new "wait 1; $TUTORIALS_SEEN; press Canvas/EnterName/Panel/Ok") ||
    fail "setting up a new player: $setup"

inv='press Canvas/Menu/Inventory; wait 0.6'
materials="$inv; press Canvas/Inventory/Tabs/Materials; wait 0.3"
craft="$inv; press Canvas/Inventory/Hero/Craft; wait 0.5"
skills='press Canvas/Menu/Skills; wait 0.6'
node() { printf 'press Canvas/SkillTree/Tree/Content/Nodes/%s/Icon; wait 0.3' "$1"; }

# name -> "save|steps|the subtree of the canvas walked|a path in it that must show"
declare -A screens=(
    [inventory]="full|$inv|Inventory|Canvas/Inventory/Equipment/Cell51"
    [inventory-new]="new|$inv|Inventory|Canvas/Inventory/Equipment/Cell51"
    [inventory-materials]="full|$materials|Inventory|Canvas/Inventory/Materials/Cell0"
    [inventory-keys]="full|$inv; press Canvas/Inventory/Tabs/Keys; wait 0.3|Inventory|Canvas/Inventory/Keys/Cell0"
    [equipment-popup]="full|$inv; press Canvas/Inventory/Equipment/Cell7; wait 0.6|MainItemInfoPop|Canvas/MainItemInfoPop/Panel/Equip"
    [worn-piece-popup]="full|$inv; press Canvas/Inventory/Hero/ARMOR; wait 0.6|MainItemInfoPop|Canvas/MainItemInfoPop/Panel/Equip"
    [sell-confirmation]="full|$inv; press Canvas/Inventory/Equipment/Cell7; wait 0.6; press Canvas/MainItemInfoPop/Panel/Sell; wait 0.6|SellPop|Canvas/SellPop/Panel/Sell"
    [scroll-popup]="full|$materials; press Canvas/Inventory/Materials/Cell0; wait 0.6|ScrollItemInfoPop|Canvas/ScrollItemInfoPop/Panel/Craft"
    [material-popup]="full|$materials; press Canvas/Inventory/Materials/Cell$firstMaterial; wait 0.6|ResItemInfoPop|Canvas/ResItemInfoPop/Panel/More"
    [key-popup]="full|$inv; press Canvas/Inventory/Tabs/Keys; wait 0.3; press Canvas/Inventory/Keys/Cell0; wait 0.6|AttritionInfoPop|Canvas/AttritionInfoPop/Panel/Less"
    [more-slots]="full|$materials; press Canvas/Inventory/Tabs/Extend; wait 0.6|Extend|Canvas/Extend/Panel/Buy10"
    [more-slots-no-rubies]="broke|$materials; press Canvas/Inventory/Tabs/Extend; wait 0.6; press Canvas/Extend/Panel/Buy10; wait 0.3|Extend|Canvas/Extend/NotEnoughRuby/Ok"
    [all-slots-open]="full|$inv; press Canvas/Inventory/Tabs/Extend; wait 0.6; press Canvas/Extend/Panel/Buy10; wait 0.3|Extend|Canvas/Extend/AllOpen/Ok"
    [library]="full|$inv; press Canvas/Inventory/TitleBar/Library; wait 0.5; press Canvas/Library/EquipmentPage/Cell3; wait 0.2|Library|Canvas/Library/EquipmentPage/Cell35"
    [library-materials]="full|$inv; press Canvas/Inventory/TitleBar/Library; wait 0.5; press Canvas/Library/Tabs/Materials; wait 0.3|Library|Canvas/Library/MaterialPage/Cell0"
    [upgrade]="full|press Canvas/Menu/Upgrade; wait 0.6|Upgrade|Canvas/Upgrade/ARMOR/Gold"
    [upgraded]="full|press Canvas/Menu/Upgrade; wait 0.6; press Canvas/Upgrade/ARMOR/Gold; wait 0.2|Upgrade|Canvas/Upgrade/ARMOR/Success"
    [crafting]="crafter|$craft|Craft|Canvas/Craft/List/More"
    [crafting-materials]="crafter|$craft; press Canvas/Craft/List/Tabs/Materials; wait 0.3|Craft|Canvas/Craft/List/Cells/Content/Cell0"
    [crafting-empty]="new|$craft|Craft|Canvas/Craft/Panel/Empty"
    [crafted]="crafter|$craft; press Canvas/Craft/Panel/Prices/Gold; wait 1.6|Craft|Canvas/Craft/GetItem/Ok"
    [crafting-no-materials]="crafter|call Inventory.minusResourceItem LONG-VU 10; $craft; press Canvas/Craft/Panel/Prices/Gold; wait 0.3|Craft|Canvas/Craft/NotEnoughMaterial/Ok"
    [crafting-no-gold]="broke|$craft; press Canvas/Craft/Panel/Prices/Gold; wait 0.3|Craft|Canvas/Craft/NotEnoughGold/Ok"
    [crafting-no-rubies]="broke|$craft; press Canvas/Craft/Panel/Prices/Ruby; wait 0.3|Craft|Canvas/Craft/NotEnoughRuby/Ok"
    [skill-tree]="full|$skills; $(node ADD-HP)|SkillTree|Canvas/SkillTree/Detail/Requirement"
    [skill-prices]="full|$skills; $(node TORNADO)|SkillTree|Canvas/SkillTree/Detail/Ruby"
    [skill-no-gold]="broke|$skills; $(node TORNADO); press Canvas/SkillTree/Detail/Gold; wait 0.3|SkillTree|Canvas/SkillTree/NotEnoughGold/Ok"
    [skill-no-rubies]="broke|$skills; $(node TORNADO); press Canvas/SkillTree/Detail/Ruby; wait 0.3|SkillTree|Canvas/SkillTree/NotEnoughRuby/Ok"
    [skill-line-warning]="full|call PlayerData.addExp 300000; call SkillSave.upgrade TORNADO 0; call SkillSave.upgrade ADD-SPEED 0; $skills; $(node ADD-GOLD); press Canvas/SkillTree/Detail/Gold; wait 0.4|SkillTree|Canvas/SkillTree/SkillLineWarning/Panel/Confirm"
    [skill-library]="full|$skills; press Canvas/SkillTree/Header/Library; wait 0.5|SkillTree|Canvas/SkillTree/Library/Panel/Close"
)

for name in "${!screens[@]}"; do
    IFS='|' read -r save steps subtree shown <<<"${screens[$name]}"
    rm -rf "$WORK/run"
    cp -r "$WORK/$save" "$WORK/run"
    out=$(in_window --window-size 1280x720 --data-dir "$WORK/run" --clock 2026-12-20T10:30:00 --seed 3 \
        --exec "wait 1; $steps; echo walk; tree Canvas/$subtree" 2>"$WORK/err") ||
        fail "showing $name: $(tail -3 "$WORK/err")"
    walked=${out#*$'walk\n'}
    line=$(line_in "$walked" "${shown#Canvas/}")
    [[ -n "$line" && "$line" != *"[inactive]"* ]] || fail "$name does not show $shown"
    faults=$(size_faults "$walked")
    [ -z "$faults" ] || fail "$name breaks the phone sizes:
$faults"
    ! grep -q ' clipped' <<<"$walked" || fail "a text is cut on $name:
$(grep ' clipped' <<<"$walked")"
done
