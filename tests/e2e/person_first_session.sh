#!/usr/bin/env bash
# A new player's first session, played in the window as a person plays it:
# clicks at the rectangles the screen shows, the keyboard in battle, and
# waiting. Name entry, the level map, 1-1's sheet, the tutorial battle
# through its notices, the real 1-1 fought with the keys, the result with
# the level-up bonus paid exactly, home, and 1-2 open on the map.
# TW_E2E_SHOTS=DIR keeps the screenshots it takes along the way.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 1
ask "wait 1"

# Arrival: the name entry over the menu; OK keeps the generated name. The
# menu tutorial's first sequence then leads the way into 1-1: the clicks
# below land on the buttons it lifts (a locked 1-2 is under its darkening).
shows Canvas/EnterName || fail "a new player meets the name entry"
text_of Canvas/EnterName/Panel/Name/Text
guest=$TEXT
[[ "$guest" =~ ^Guest[0-8]{5}$ ]] || fail "a generated guest name: $guest"
look name-entry
click Canvas/EnterName/Panel/Ok
shows Canvas/EnterName && fail "OK closes the name entry"
text_of Canvas/TopBar/nameinbg
[ "$TEXT" = "Lv:1 $guest" ] || fail "the top bar greets $guest: $TEXT"
text_of Canvas/TopBar/GoldBox/Gold
gold=$TEXT
text_of Canvas/TopBar/RubyBox/Ruby
rubies=$TEXT

# The level map: 1-2 is locked, 1-1 opens its sheet.
click Canvas/Menu/Play
shows Canvas/SelectLevel || fail "Play opens the level map"
look map-new
click Canvas/SelectLevel/Page0/Level2
shows Canvas/PrePlay && fail "a locked 1-2 opens no sheet"
click Canvas/SelectLevel/Page0/Level1
text_of Canvas/PrePlay/Panel/Name
[ "$TEXT" = "1-1" ] || fail "the sheet of 1-1: $TEXT"
look sheet-1-1
click Canvas/PrePlay/Play

# The tutorial battle: its overlay explains the controls step by step, then
# asks whether the player is ready; OK starts the clock.
wait_for Canvas/TutorialGroup 10
wait_gone Canvas/LoadFake 10
for step in 1 2 3 4 5 6 7 8; do
    shows Canvas/Notification && fail "the question comes after the last step, not at step $step"
    click Canvas/TutorialGroup
done
text_of Canvas/Notification/Panel/Content
[ "$TEXT" = "Are you ready?" ] || fail "the overlay's last step asks: $TEXT"
look tutorial-ready
click Canvas/Notification/Panel/Ok
ask "wait 0.5"
shows Canvas/TutorialGroup && fail "OK hides the overlay"
text_of Canvas/Clock/Time
before=$TEXT
ask "wait 2"
text_of Canvas/Clock/Time
[ "$TEXT" != "$before" ] || fail "the clock runs after OK: $TEXT"

fight_with_keys 200
text_of Canvas/Notification/Panel/Content
[ "$TEXT" = "You do very well! We will start the real fight now." ] || fail "the tutorial's end: $TEXT"
look tutorial-end
click Canvas/Notification/Panel/Ok

# The real 1-1, fought with the keys.
wait_for Canvas/LoadFake 10
wait_gone Canvas/LoadFake 10
shows Canvas/TutorialGroup && fail "the real battle has no tutorial overlay"
look battle-1-1
fight_with_keys 400
shows Canvas/Result/PopupResult || fail "the battle ends in its result"
text_of Canvas/Result/PopupResult/Panel/GroupWin/Title
[ "$TEXT" = "VICTORY" ] || fail "1-1 is won: $TEXT"

# The result, with the level-up popup over it and its bonus.
wait_for Overlay/LevelUp/Group 10
look level-up
text_of Overlay/LevelUp/Group/Panel/LevelAfter
level=$((TEXT - 1))  # the player's stored level counts from 0
[ "$level" -ge 1 ] || fail "the first victory levels the hero up: $TEXT"
take_level_up "$level"
bonusGold=$BONUS_GOLD
bonusRubies=$BONUS_RUBIES

# The result's own explanation of the stars: tapped through as it asks.
for step in 1 2 3; do
    shows Canvas/Result/PopupResult/Panel/PanelTutorial || break
    click Canvas/Result/PopupResult/Panel/PanelTutorial
done
shows Canvas/Result/PopupResult/Panel/PanelTutorial && fail "the star explanation ends after three taps"
look result
text_of Canvas/Result/PopupResult/Panel/Gold
battleGold=${TEXT#+}
text_of Canvas/Result/PopupResult/Panel/Ruby
battleRubies=${TEXT#+}
text_of Canvas/Result/PopupResult/Panel/Bonus
starBonus=${TEXT#+}
stars=0
for s in 1 2 3; do shows Canvas/Result/PopupResult/Panel/GroupWin/StarGold$s && stars=$((stars + 1)); done
# The stars follow the clock (under 2:00 three, under 3:30 two, else one)
# and their bonus is 0, 50, 150 or 500 gold.
text_of Canvas/Result/PopupResult/Panel/Time
seconds=$((10#${TEXT%%:*} * 60 + 10#${TEXT##*:}))
expected=1
[ "$seconds" -lt 210 ] && expected=2
[ "$seconds" -lt 120 ] && expected=3
[ "$stars" = "$expected" ] || fail "a victory in $seconds s shows $stars stars"
bonuses=(0 50 150 500)
[ "$starBonus" = "${bonuses[$stars]}" ] || fail "$stars stars show a bonus of $starBonus"

# Home: the top bar holds exactly what the battle and the level-up paid.
# The menu tutorial's next sequence greets the player; it is skipped.
click Canvas/Result/PopupResult/Panel/BtnHome
wait_for Canvas/Menu 10
close_ad
look home
skip_tutorial
# Its end brings what it held back: the notice of the ad's rubies.
if [ "$AD_RUBIES" -gt 0 ]; then
    wait_for Canvas/Bonus3Ruby/Panel/Ok 3
    click Canvas/Bonus3Ruby/Panel/Ok
    wait_gone Canvas/Bonus3Ruby 3
else
    shows Canvas/Bonus3Ruby && fail "no ad, no bonus notice"
fi
text_of Canvas/TopBar/GoldBox/Gold
[ "$TEXT" = "$((gold + battleGold + starBonus + bonusGold))" ] ||
    fail "gold $gold + $battleGold from the battle + $starBonus for the stars + $bonusGold level-up, shows $TEXT"
text_of Canvas/TopBar/RubyBox/Ruby
[ "$TEXT" = "$((rubies + battleRubies + bonusRubies + AD_RUBIES))" ] ||
    fail "rubies $rubies + $battleRubies from the battle + $bonusRubies level-up + $AD_RUBIES from an ad, shows $TEXT"
text_of Canvas/TopBar/nameinbg
[ "$TEXT" = "Lv:$((level + 1)) $guest" ] || fail "the top bar shows the new level: $TEXT"

# The map: 1-1 shows its stars, 1-2 is open with the marker, and its sheet opens.
click Canvas/Menu/Play
look map-after
shown=0
for s in 1 2 3; do shows Canvas/SelectLevel/Page0/Level1/Stars/Star$s && shown=$((shown + 1)); done
[ "$shown" = "$stars" ] || fail "1-1 shows $shown stars, won with $stars"
shows Canvas/SelectLevel/Page0/Level2/Marker || fail "the marker stands on 1-2"
click Canvas/SelectLevel/Page0/Level2
text_of Canvas/PrePlay/Panel/Name
[ "$TEXT" = "1-2" ] || fail "1-2 is open: its sheet shows $TEXT"
person_end
