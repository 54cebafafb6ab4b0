#!/usr/bin/env bash
# A skip, played in the window as a person plays it: 1-1 won once (set up
# headless), then its sheet's SKIP pays the level at once; the result shows
# it with the level's record, the level-up popup pays its bonus when the
# skip's experience levels the hero up, and HOME leads back to the map.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

won_1_1 "$WORK/save"

person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:30:00 --seed 1
ask "wait 1"
text_of Canvas/TopBar/GoldBox/Gold
gold=$TEXT
text_of Canvas/TopBar/RubyBox/Ruby
rubies=$TEXT
text_of Canvas/TopBar/SkipBox/Skip
tickets=$TEXT
text_of Canvas/TopBar/nameinbg
levelBefore=${TEXT#Lv:}
levelBefore=${levelBefore%% *}

click Canvas/Menu/Play
click Canvas/SelectLevel/Page0/Level1
line_of Canvas/PrePlay/Skip
[[ "$LINE" == *" button rect="* ]] || fail "a won level can be skipped: $LINE"
click Canvas/PrePlay/Skip

# The result: a victory with the level's record time and stars.
wait_for Canvas/Result/PopupResult 5
text_of Canvas/Result/PopupResult/Panel/GroupWin/Title
[ "$TEXT" = "VICTORY" ] || fail "a skip shows a victory: $TEXT"
text_of Canvas/Result/PopupResult/Panel/Time
time=$TEXT
text_of Canvas/Result/PopupResult/Panel/Record
[ "$TEXT" = "$time" ] || fail "the skip takes the record's time $TEXT, shows $time"
text_of Canvas/Result/PopupResult/Panel/Gold
battleGold=${TEXT#+}
text_of Canvas/Result/PopupResult/Panel/Ruby
battleRubies=${TEXT#+}
text_of Canvas/Result/PopupResult/Panel/Bonus
starBonus=${TEXT#+}
text_of Canvas/TopBar/SkipBox/Skip
[ "$TEXT" = "$((tickets - 1))" ] || fail "a skip costs one ticket: $tickets, then $TEXT"

# The skip's experience levels the hero up: once the stars have shown, the
# level-up popup pays its bonus.
ask "wait 3"
look skip-result
text_of Canvas/TopBar/nameinbg
levelAfter=${TEXT#Lv:}
levelAfter=${levelAfter%% *}
[ "$levelAfter" -gt "$levelBefore" ] || fail "the skip's experience levels a hero of level $levelBefore up"
shows Overlay/LevelUp/Group || fail "the level-up popup shows after the skip's result"
level=$((levelAfter - 1))
take_level_up "$level"
bonusGold=$BONUS_GOLD
bonusRubies=$BONUS_RUBIES

# HOME: back on the map, which answers the player's clicks again.
click Canvas/Result/PopupResult/Panel/BtnHome
ask "wait 0.5"
look skip-home
shows Canvas/Result/PopupResult && fail "HOME closes the result"
shows Canvas/SelectLevel || fail "HOME leads back to the map"
shows Canvas/PrePlay && fail "HOME leads back to the map, not to the sheet the skip was made from"
text_of Canvas/TopBar/GoldBox/Gold
[ "$TEXT" = "$((gold + battleGold + starBonus + bonusGold))" ] ||
    fail "gold $gold + $battleGold from the skip + $starBonus for the stars + $bonusGold level-up, shows $TEXT"
text_of Canvas/TopBar/RubyBox/Ruby
[ "$TEXT" = "$((rubies + battleRubies + bonusRubies))" ] ||
    fail "rubies $rubies + $battleRubies from the skip + $bonusRubies level-up, shows $TEXT"
click Canvas/SelectLevel/Page0/Level2
shows Canvas/PrePlay || fail "the map opens 1-2's sheet after the skip"
text_of Canvas/PrePlay/Panel/Name
[ "$TEXT" = "1-2" ] || fail "the sheet of 1-2: $TEXT"
person_end
