#!/usr/bin/env bash
# A new player meets the menu tutorial in the window, as a person does:
# clicks only at the rectangles the screen shows. After naming the hero,
# the first sequence lifts one button at a time above the darkened menu
# (a click beside it does nothing) and leads into 1-1, fought with the keys.
# Each later visit to the menu brings the next sequence, skipped with its
# button; while sequences remain a victory offers RATE US, and once they
# are all done the next victory offers NEXT.
# TW_E2E_SHOTS=DIR keeps the screenshots it takes along the way.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

guide=Canvas/Tutorial/Layer/Guide

# step_says TEXT: the tutorial's message reads TEXT.
step_says() {
    text_of $guide/Message/Text
    [ "$TEXT" = "$1" ] || fail "the tutorial says: $TEXT (expected: $1)"
}

# close_notices: taps away what the menu shows on arrival or when a
# sequence ends (the ad's ruby notice, the rate prompt, the starter pack).
close_notices() {
    ask "wait 0.5"
    shows Canvas/Bonus3Ruby && click Canvas/Bonus3Ruby/Panel/Ok
    shows Canvas/RateUs/Panel && click Canvas/RateUs/Panel/Box/Later
    shows Canvas/StarterPack && click Canvas/StarterPack/Panel/Close
    ask "wait 0.5"
}

# win_level N: from the menu, plays 1-N with the keys to its victory and
# closes the level-up popup and the result's star explanation.
win_level() {
    click Canvas/Menu/Play
    click Canvas/SelectLevel/Page0/Level$1
    click Canvas/PrePlay/Play
    wait_for Canvas/LoadFake 10
    wait_gone Canvas/LoadFake 10
    fight_with_keys 400
    text_of Canvas/Result/PopupResult/Panel/GroupWin/Title
    [ "$TEXT" = "VICTORY" ] || fail "1-$1 is won: $TEXT"
    after_victory
}

after_victory() {
    ask "wait 2"
    shows Overlay/LevelUp/Group && click Overlay/LevelUp/Group/Panel/Ok
    for step in 1 2 3; do
        shows Canvas/Result/PopupResult/Panel/PanelTutorial || break
        click Canvas/Result/PopupResult/Panel/PanelTutorial
    done
}

# home: the result's HOME, back to the menu.
home() {
    click Canvas/Result/PopupResult/Panel/BtnHome
    wait_for Canvas/Menu 10
    close_ad
}

# visit_and_skip NAME TEXT: the menu brings the sequence NAME, whose first
# step says TEXT; its skip button ends it.
visit_and_skip() {
    shows $guide/Message || fail "a menu visit brings the $1 sequence"
    step_says "$2"
    look "sequence-$1"
    skip_tutorial
}

person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 1
ask "wait 1"
shows Canvas/Tutorial/Layer && fail "no sequence covers the name entry"
click Canvas/EnterName/Panel/Ok

# The first sequence: PLAY is lifted; the inventory beside it is under the
# darkening, and a click there opens nothing.
shows Canvas/Tutorial/Layer/Dark || fail "the first sequence starts once the hero is named"
step_says "Welcome, hero! Tap PLAY to open the map of Chapter 1."
look start-0
click Canvas/Menu/Inventory
shows Canvas/Inventory && fail "the darkening keeps the inventory shut"
click Canvas/Menu/Play
shows Canvas/SelectLevel || fail "the lifted PLAY opens the map"
step_says "Your journey starts at level 1-1. Tap it."
look start-1
click Canvas/SelectLevel/Back
shows Canvas/SelectLevel || fail "the darkening keeps the map open"
click Canvas/SelectLevel/Page0/Level1
step_says "A fight costs 10 energy, and energy comes back with time. Tap PLAY and win!"
look start-2
click Canvas/PrePlay/Play
shows Canvas/Tutorial/Layer && fail "the last press ends the sequence"

# The tutorial battle, then 1-1 with the keys.
wait_for Canvas/TutorialGroup 10
wait_gone Canvas/LoadFake 10
for step in 1 2 3 4 5 6 7 8; do click Canvas/TutorialGroup; done
click Canvas/Notification/Panel/Ok
ask "wait 0.5"
fight_with_keys 200
look tutorial-end
click Canvas/Notification/Panel/Ok
wait_for Canvas/LoadFake 10
wait_gone Canvas/LoadFake 10
fight_with_keys 400
text_of Canvas/Result/PopupResult/Panel/GroupWin/Title
[ "$TEXT" = "VICTORY" ] || fail "1-1 is won: $TEXT"
after_victory
shows Canvas/Result/PopupResult/Panel/GroupWin/BtnRate || fail "sequences remain: the victory offers RATE US"
shows Canvas/Result/PopupResult/Panel/GroupWin/BtnNext && fail "no NEXT while sequences remain"
home
visit_and_skip shop-event "The SHOP sells packs, rubies, items and stamina. Tap it."
close_notices

# A second victory, home, and the next sequences on the following visits
# (the game quit and started again), until none is left.
win_level 2
shows Canvas/Result/PopupResult/Panel/GroupWin/BtnNext && fail "no NEXT while sequences remain"
home
visit_and_skip upgrade "Gold makes your gear stronger. Tap UPGRADE."
close_notices
# The hero's stored level is 2 now: the skill sequence comes before the
# inventory's, whose end offers the starter pack to a player who never paid.
ask "restart; wait 1"
close_ad
visit_and_skip skill "You have grown enough to learn skills. Tap SKILLS."
close_notices
ask "restart; wait 1"
close_ad
visit_and_skip accessories "Your gear and loot are kept in the INVENTORY. Tap it."
wait_for Canvas/StarterPack/Panel/Close 3
look starter-pack
close_notices
ask "restart; wait 1"
close_ad
visit_and_skip missions "Missions pay gold and rubies every day. Tap MISSIONS."
close_notices
ask "restart; wait 1"
close_ad
close_notices
shows Canvas/Tutorial/Layer && fail "every sequence is done"
ask "get TutorialData"
[[ "$ANSWER" != *'"status":0'* ]] || fail "every record is stored as done: $ANSWER"

win_level 3
look next
shows Canvas/Result/PopupResult/Panel/GroupWin/BtnNext || fail "with every sequence done a victory offers NEXT"
shows Canvas/Result/PopupResult/Panel/GroupWin/BtnRate && fail "NEXT stands where RATE US was"
person_end
