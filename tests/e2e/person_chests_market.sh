#!/usr/bin/env bash
# Chests and the black market as a person uses them: with the eleven silver
# keys battles gave, the chest dot shows; ten chests open with keys, one
# more with the last key, one for 30 rubies, and the silver countdown
# starts; in the market an affordable offer is bought and shows sold. The
# store afterwards holds what the rules pay. TW_E2E_SHOTS=DIR keeps the
# screenshots.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

save="$WORK/save"
clock=2026-12-20T10:00:00
"$TARROWIND" --headless --data-dir "$save" --clock "$clock" --seed 5 \
    --exec "wait 0.3; $TUTORIALS_SEEN; press Canvas/EnterName/Panel/Ok; give key SILVER-KEY 11" >/dev/null 2>"$WORK/stderr" ||
    fail "setup: $(tail -3 "$WORK/stderr")"

stored() {  # stored MODEL FIELD: the first integer FIELD of the stored MODEL (VALUE)
    ask "get $1"
    VALUE=$(sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p" <<<"$ANSWER")
}
free_slots() {
    ask "call Inventory.getFreeSlotResource"
    FREE=${ANSWER%%$'\n'*}
}

person_start --window-size 1280x720 --data-dir "$save" --clock "$clock" --seed 5
ask "wait 1"
shows Canvas/Menu/Chests/RedDot || fail "the chest dot shows while keys are held"
shows Canvas/Menu/Inventory/RedDot || fail "the inventory dot shows while keys are held"
stored PlayerData ruby
rubies=$VALUE
free_slots
slots=$FREE

click Canvas/Menu/Chests
shows Canvas/Chests || fail "the Chests button opens the chest screen"
kind=Canvas/Chests/Kinds/SILVER
text_of $kind/Keys
[ "$TEXT" = "x11" ] || fail "eleven silver keys: $TEXT"
shows $kind/RubyX10 && fail "no ruby x10 with ten keys or more"
click $kind/KeyX10
ask "wait 0.5"
shows Canvas/Chests/OpenX10/Panel/Items/Item9 || fail "the x10 panel shows ten items"
look chests-x10
click Canvas/Chests/OpenX10/Ok
text_of $kind/Keys
[ "$TEXT" = "x1" ] || fail "ten keys taken: $TEXT"
shows $kind/RubyX10 || fail "ruby x10 with one key"
click $kind/KeyX1
ask "wait 0.5"
shows Canvas/Chests/OpenX1/Panel/Items/Item0 || fail "the x1 panel shows its item"
look chests-x1
click Canvas/Chests/OpenX1/Ok
shows Canvas/Menu/Chests/RedDot && fail "the chest dot goes with the last key"
shows $kind/RubyX1 || fail "ruby x1 once the keys are gone"
click $kind/RubyX1
click Canvas/Chests/OpenX1/Ok
stored PlayerData ruby
[ "$VALUE" = $((rubies - 30)) ] || fail "one silver chest costs 30 rubies: $rubies -> $VALUE"
rubies=$VALUE
free_slots
# Twelve chests gave twelve stacks or scrolls; 50-piece stacks of one material may share a slot.
[ "$FREE" -le $((slots - 6)) ] && [ "$FREE" -ge $((slots - 12)) ] || fail "free slots $slots -> $FREE"
ask "get Inventory"
grep -q 'SILVER-KEY' <<<"$ANSWER" && fail "no silver key left: $ANSWER"
ask "wait 2"
text_of $kind/CountDown
[[ "$TEXT" == "Free after: 09:5"* ]] || fail "the silver countdown ticks: $TEXT"
look chests-countdown
click Canvas/Chests/TitleBar/Back

click Canvas/Menu/Market
shows Canvas/Market || fail "the Market button opens the market"
text_of Canvas/Market/CountDown
[[ "$TEXT" == "Free 59:"* || "$TEXT" == "Free 01:00:00" ]] || fail "the refresh countdown: $TEXT"
chosen=""
for i in 0 1 2 3 4 5 6 7 8 9; do
    text_of Canvas/Market/Offers/Offer$i/Buy/Price
    if [ "$TEXT" -le "$rubies" ]; then
        chosen=$i price=$TEXT
        break
    fi
done
[ -n "$chosen" ] || fail "no offer within $rubies rubies"
click Canvas/Market/Offers/Offer$chosen/Buy
shows Canvas/Market/Offers/Offer$chosen/SoldOut || fail "a bought offer shows sold"
shows Canvas/Market/Offers/Offer$chosen/Buy && fail "a bought offer has no buy button"
look market-bought
stored PlayerData ruby
[ "$VALUE" = $((rubies - price)) ] || fail "the offer costs $price rubies: $rubies -> $VALUE"
ask "get BlackMarketData"
status=$(sed -n 's/.*"status":\[\([0-9,]*\)\].*/\1/p' <<<"$ANSWER")
IFS=, read -ra sold <<<"$status"
[ "${sold[$chosen]}" = 1 ] || fail "offer $chosen stored sold: $status"
person_end
exit 0
