#!/usr/bin/env bash
# Gifts and missions as a person claims them: the Gifts button's dot shows
# the day's gift, the calendar's claim pays it, the video chain's first step
# pays after its video, and a complete mission's claim pays its gift; every
# claim is in the store afterwards and a second tap pays nothing.
# TW_E2E_SHOTS=DIR keeps the screenshots.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

save="$WORK/save"
clock=2026-12-20T10:00:00
stored() {
    ask "get $1"
    STORED=$ANSWER
}
gold() {
    stored PlayerData
    GOLD=$(sed -n 's/.*"gold":\([0-9]*\).*/\1/p' <<<"$STORED")
}

# A player past the first battle, who has killed the monsters of the
# day's first mission ("Defeat 50 monsters", 2000 gold).
"$TARROWIND" --headless --data-dir "$save" --clock "$clock" --seed 7 --exec "wait 0.3; $TUTORIALS_SEEN
    press Canvas/EnterName/Panel/Ok; battle 1-1 0 bot; call MissionData.addDone KILL-MONS 50" \
    >"$WORK/setup" 2>"$WORK/stderr" || fail "setup: $(tail -3 "$WORK/stderr")"

person_start --window-size 1280x720 --data-dir "$save" --clock "$clock" --seed 7
ask "wait 1"
close_ad
shows Canvas/Menu/Gifts/RedDot || fail "the Gifts dot shows the day's gift"
shows Canvas/Menu/Missions/RedDot || fail "the Missions dot shows the complete mission"

# The calendar: day 1 is selected and claimed.
gold
before=$GOLD
click Canvas/Menu/Gifts
shows Canvas/Event || fail "the Gifts button opens the gifts"
look gifts-daily
text_of Canvas/Event/Daily/Detail/Item/Amount
[ "$TEXT" = "x2000" ] || fail "day 1 offers $TEXT"
click Canvas/Event/Daily/Detail/Reward
click Canvas/Event/Daily/Detail/Reward
gold
[ "$GOLD" = $((before + 2000)) ] || fail "the day paid $((GOLD - before)) gold, not 2000 once"
stored PlayerData
[[ "$STORED" == *'"dailyGift":[1,-1,'* ]] || fail "day 1 stored claimed: $STORED"
shows Canvas/Event/Daily/Days/Day0/Claimed || fail "day 1 shows its claimed mark"
shows Canvas/Event/Tabs/Daily/RedDot && fail "the daily dot goes off with the last open day"

# The video chain: the first step's video, watched to the end, pays 1000 gold.
click Canvas/Event/Tabs/Video
before=$GOLD
click Canvas/Event/Video/Step0/Reward
wait_for HouseAds/RewardedVideo 10
look gifts-video-playing
wait_gone HouseAds/RewardedVideo 60
ask "wait 0.5"
gold
[ "$GOLD" = $((before + 1000)) ] || fail "the video step paid $((GOLD - before)) gold, not 1000"
stored VideoGiftData
[ "$STORED" = $'{"status":[1,0,-1,-1,-1,-1,-1]}\n' ] || fail "video chain stored: $STORED"
shows Canvas/Event/Video/Step0/Claimed || fail "the paid step shows its claimed mark"
look gifts-video
click Canvas/Event/TitleBar/Back

# The mission: claimable on top, paid once.
before=$GOLD
click Canvas/Menu/Missions
look missions
click Canvas/Missions/Missions/List/Content/KILL-MONS/Reward
gold
[ "$GOLD" = $((before + 2000)) ] || fail "the mission paid $((GOLD - before)) gold, not 2000"
shows Canvas/Missions/Missions/List/Content/KILL-MONS/Claimed || fail "the claimed mission shows its mark"
stored MissionData
[[ "$STORED" == *'{"code":"KILL-MONS","done":50,"status":1}'* ]] || fail "mission stored: $STORED"
shows Canvas/Menu/Missions/RedDot && fail "the Missions dot goes off after the claim"
person_end
echo ok
