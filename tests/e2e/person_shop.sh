#!/usr/bin/env bash
# The shop as a person uses it: the menu's Shop button opens it, each tab
# shows its panel, the carousel moves to the next package, a stamina offer
# bought with rubies raises the energy by what the catalogue pays for what
# it costs, and a money offer's buy button says plainly that purchases are
# not available in this version and gives nothing. TW_E2E_SHOTS=DIR keeps
# the screenshots.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

save="$WORK/save"
clock=2026-12-20T10:00:00
"$TARROWIND" --headless --data-dir "$save" --clock "$clock" --seed 5 \
    --exec "wait 0.3; $TUTORIALS_SEEN; press Canvas/EnterName/Panel/Ok" >/dev/null 2>"$WORK/stderr" ||
    fail "setup: $(tail -3 "$WORK/stderr")"

stored() {  # stored FIELD: the player's stored integer FIELD (VALUE)
    ask "get PlayerData"
    VALUE=$(sed -n "s/.*\"$1\":\([0-9]*\).*/\1/p" <<<"$ANSWER")
}

person_start --window-size 1280x720 --data-dir "$save" --clock "$clock" --seed 5
ask "wait 1"
click Canvas/Menu/Shop
shows Canvas/Shop || fail "the Shop button opens the shop"
for tab in Package Ruby Items Stamina NoAds; do
    click Canvas/Shop/Tabs/$tab
    shows Canvas/Shop/Panels/$tab || fail "the $tab tab shows its panel"
    look shop-$tab
done

click Canvas/Shop/Tabs/Package
shows Canvas/Shop/Panels/Package/Back && fail "no Back on the first package"
click Canvas/Shop/Panels/Package/Next
ask "wait 0.5"
shows Canvas/Shop/Panels/Package/Back || fail "Back shows once the carousel moved on"
ask "shop"
[[ "$ANSWER" == *'"carousel":1'* ]] || fail "the carousel is on the second package: $ANSWER"

# The second stamina offer as the catalogue has it: price, bonus %, energy.
ask "get Shop.ShopDefine"
read -r price bonus number < <(sed -n \
    's/.*"staminas":\[{[^}]*}[^}]*},{"price":\([0-9]*\),[^}]*"bonusValue":\([0-9]*\),[^}]*"number":\([0-9]*\)}.*/\1 \2 \3/p' \
    <<<"$ANSWER")
[ -n "$number" ] || fail "no second stamina offer in: $ANSWER"
stored ruby
rubies=$VALUE
stored energy
energy=$VALUE
[ "$rubies" -ge "$price" ] || fail "a new player affords the offer: $rubies < $price"
click Canvas/Shop/Tabs/Stamina
click Canvas/Shop/Panels/Stamina/Stamina1/Buy
stored energy
[ "$VALUE" = $((energy + number + number * bonus / 100)) ] ||
    fail "energy $energy + $number and $bonus %: $VALUE"
stored ruby
[ "$VALUE" = $((rubies - price)) ] || fail "rubies $rubies - $price: $VALUE"
rubies=$VALUE
look shop-stamina-bought

click Canvas/Shop/Tabs/Ruby
click Canvas/Shop/Panels/Ruby/Gem1/Buy
shows Canvas/Notification/Panel || fail "the buy button of a gem pack answers"
text_of Canvas/Notification/Panel/Content
[ "$TEXT" = "Purchases are not available in this version." ] || fail "the notice: $TEXT"
look shop-not-available
click Canvas/Notification/Panel/Ok
ask "wait 0.5"
stored ruby
[ "$VALUE" = "$rubies" ] || fail "nothing is given without a store: $rubies -> $VALUE"
ask "get boughtGemPackage2"
[ "$ANSWER" = $'<missing>\n' ] || fail "the pack is not marked bought: $ANSWER"
click Canvas/Shop/Close
shows Canvas/Shop && fail "Close closes the shop"
person_end
