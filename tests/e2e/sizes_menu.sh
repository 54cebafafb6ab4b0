#!/usr/bin/env bash
# Every screen and popup of the main menu reads and touches well on a phone:
# no shown text under 22 canvas pixels, every button a press reaches answers
# over at least 88 x 88 and presses nothing else (size_faults). Walks the
# menu with its top bar, the shell popups, the settings, the profile, the
# level map with its sheet and notices, and the menu tutorial.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

# A new player (the name entry, then the tutorial) and one who has seen the
# tutorials and won 1-1 once.
won_1_1 "$WORK/seen"
# The same player with no energy and no skip ticket left, at the walk's time.
cp -r "$WORK/seen" "$WORK/tired"
energy=$("$TARROWIND" --headless --data-dir "$WORK/tired" --clock 2026-12-20T10:30:00 \
    --exec 'wait 0.2; call CountDownEnergy.checkEnergy' 2>"$WORK/err") || fail "reading the energy: $(cat "$WORK/err")"
"$TARROWIND" --headless --data-dir "$WORK/tired" --clock 2026-12-20T10:30:00 \
    --exec "call PlayerData.addEnergy -$energy; call PlayerData.addSkip -5" >"$WORK/setup" 2>&1 ||
    fail "tiring the player: $(tail -3 "$WORK/setup")"
# The same player a point of experience short of the next level, whom a
# skip lifts: the level-up popup shows over the skip's result.
cp -r "$WORK/seen" "$WORK/nearly"
exp=$("$TARROWIND" --headless --data-dir "$WORK/nearly" --exec 'call PlayerData.getExpString' 2>"$WORK/err") ||
    fail "reading the experience: $(cat "$WORK/err")"
"$TARROWIND" --headless --data-dir "$WORK/nearly" --exec "call PlayerData.addExp $((${exp#*/} - ${exp%/*} - 1))" \
    >"$WORK/setup" 2>&1 || fail "raising the experience: $(tail -3 "$WORK/setup")"

# The same player with a full inventory: every equipment and material slot
# taken.
cp -r "$WORK/seen" "$WORK/full"
"$TARROWIND" --headless --data-dir "$WORK/full" --exec 'give res LONG-VU 5000; give main ARMOR-KAIRO-WHITE 60' \
    >"$WORK/setup" 2>&1 || fail "filling the inventory: $(tail -3 "$WORK/setup")"

# faults_on SAVE STEPS NAME SHOWN [TREE] : the size faults of the screen
# STEPS reach on a copy of SAVE ("new" for a new player), read in the tree
# below TREE (the whole screen when empty), and its texts that do not fit
# their rectangles; fails naming NAME when no line matches SHOWN.
faults_on() {
    rm -rf "$WORK/run"
    [ "$1" = new ] || cp -r "$WORK/$1" "$WORK/run"
    local out
    out=$(in_window --window-size 1280x720 --data-dir "$WORK/run" --clock 2026-12-20T10:30:00 --seed 3 \
        --exec "wait 1; $2; tree ${5:-}" 2>"$WORK/err") || fail "showing $3: $(tail -3 "$WORK/err")"
    grep -q "$4" <<<"$out" || fail "$3 is not on screen (no line matching: $4)"
    size_faults "$out"
    grep ' clipped' <<<"$out" || true
}

# Each screen: the save it starts from, the steps reaching it, and a line
# of `tree` proving it is shown.
map="press Canvas/Menu/Play; wait 0.5"
sheet="$map; press Canvas/SelectLevel/Page0/Level1; wait 0.5"
declare -A save steps shows below
add() { save[$1]=$2 steps[$1]=$3 shows[$1]=$4 below[$1]=${5:-}; }
add name-entry new "wait 0.1" '^  EnterName (0,0)'
add tutorial new "press Canvas/EnterName/Panel/Ok; wait 1" '^ *Message (0,0) rect='
add tutorial-map new "press Canvas/EnterName/Panel/Ok; wait 1; press Canvas/Menu/Play; wait 1" \
    'text="Your journey starts at level 1-1'
add tutorial-sheet new "press Canvas/EnterName/Panel/Ok; wait 1; press Canvas/Menu/Play; wait 1
press Canvas/SelectLevel/Page0/Level1; wait 1" 'text="A fight costs 10 energy'
add menu seen "wait 0.1" '^  Menu (0,0)'
add menu-offers seen "call PropertyService.Set EndDiscountStarterPackageWithNoAdsDateTime 2026-12-20T12:00:00
scene MainMenu; wait 1" '^    StarterPack (0,0) button'
add settings seen "press Canvas/TopBar/Settings; wait 0.5" '^  Settings (0,0)'
add profile seen "press Canvas/TopBar/Profile; wait 0.5" '^  Profile (0,0)'
add quit seen "key Escape down; wait 0.1; key Escape up; wait 0.5" '^  QuitGame (0,0)'
add rate-us seen "battle 1-1 0 bot; wait 1" '^    Panel (0,0) rect=0,0,1280,720'
# The level-up popup over the skip's result, which the battle's walk reads.
add level-up nearly "$sheet; press Canvas/PrePlay/Skip; wait 3" '^  Group (0,0)' Overlay/LevelUp
add map seen "$map" '^  SelectLevel (0,0)'
add difficulty-locked seen "$map; press Canvas/SelectLevel/Difficulty/Hard; wait 0.3" '^    Notifier (0,0)'
add map-next seen "$map; press Canvas/SelectLevel/Next; wait 0.5" '^    Page1 (0,0)'
add pre-play seen "$sheet" '^  PrePlay (0,0)'
add no-energy tired "$sheet; press Canvas/PrePlay/Play; wait 0.3" '^  *NoEnergy (0,0)'
add skip-locked seen "$map; press Canvas/SelectLevel/Page0/Level2; wait 0.3; press Canvas/PrePlay/Skip; wait 0.3" '^ *SkipLocked (0,0)'
add no-skip tired "$sheet; press Canvas/PrePlay/Skip; wait 0.3" '^ *NoSkip (0,0)'
add video-not-ready seen "ads none; $sheet; press Canvas/PrePlay/Video; wait 0.3" '^ *VideoNotReady (0,0)'
add out-of-slot-play full "$sheet; press Canvas/PrePlay/Play; wait 0.3" '^ *OutSlot (0,0)'
add out-of-slot full "press Canvas/Menu/Chests; wait 0.5; press Canvas/Chests/Kinds/SILVER/RubyX1; wait 0.5" \
    '^OutOfSlot (0,0)' Canvas/OutOfSlot
add notification seen "press Canvas/Menu/Shop; wait 0.5; press Canvas/Shop/Tabs/Ruby; wait 0.3
press Canvas/Shop/Panels/Ruby/Gem0/Buy; wait 1" '^Notification (0,0)' Canvas/Notification

failures=""
for name in "${!steps[@]}"; do
    faults=$(faults_on "${save[$name]}" "${steps[$name]}" "$name" "${shows[$name]}" "${below[$name]}") || exit 1
    [ -z "$faults" ] || failures+="
on $name:
$faults"
done
# The pre-play sheet of every level of both chapters, opened as its node
# opens it: each level's description and drop names from the designer data.
sheets="$map"
for chapter in 1 2; do
    for level in $(seq 0 19); do sheets+="; call SelectLevel.selectLevel $level; wait 0.1; tree Canvas/PrePlay/Panel"; done
    sheets+="; press Canvas/SelectLevel/Next; wait 0.3; press Canvas/SelectLevel/Next; wait 0.3"
done
rm -rf "$WORK/run" && cp -r "$WORK/seen" "$WORK/run"
out=$(in_window --window-size 1280x720 --data-dir "$WORK/run" --clock 2026-12-20T10:30:00 --seed 3 \
    --exec "$sheets" 2>"$WORK/err") || fail "opening the sheets: $(tail -3 "$WORK/err")"
for level in 1-1 1-20 2-1 2-20; do
    expect_line "^  Name \(0,0\) text=\"$level\"" "$out" "the walk opens the sheet of $level"
done
faults=$(size_faults "$out"; grep ' clipped' <<<"$out" || true)
[ -z "$faults" ] || failures+="
on the levels' pre-play sheets:
$faults"

# The tip line under the menu, one tip drawn at random each time the menu
# opens: sixty openings show the tips, each read as the walk reads a screen.
rm -rf "$WORK/run" && cp -r "$WORK/seen" "$WORK/run"
openings="wait 1"
for _ in $(seq 60); do openings+="; scene MainMenu; wait 0.1; tree Canvas/Tip"; done
tips=$(in_window --window-size 1280x720 --data-dir "$WORK/run" --clock 2026-12-20T10:30:00 --seed 3 \
    --exec "$openings" 2>"$WORK/err") || fail "opening the menu: $(tail -3 "$WORK/err")"
[ "$(grep -c '^Tip (0,0) text="Tip: ' <<<"$tips")" = 60 ] || fail "the menu shows no tip line: $tips"
[ "$(sort -u <<<"$tips" | wc -l)" -gt 1 ] || fail "every opening shows the same tip: $tips"
faults=$(size_faults "$(sort -u <<<"$tips")"; sort -u <<<"$tips" | grep ' clipped' || true)
[ -z "$faults" ] || failures+="
on the tip line:
$faults"

# The warning that progress cannot be saved: a write meets the always-full
# device standing where the store writes its temporary file.
rm -rf "$WORK/run" && cp -r "$WORK/seen" "$WORK/run"
person_start --window-size 1280x720 --data-dir "$WORK/run" --clock 2026-12-20T10:30:00 --seed 3
ask "wait 1"
# A failed write removes the link, and a write already under way may meet
# it first: the link stands again before each change until one shows.
for _ in $(seq 20); do
    [ -L "$WORK/run/prefs.tmp" ] || ln -s /dev/full "$WORK/run/prefs.tmp"
    ask "call PlayerData.addGold 1; wait 0.2; tree Canvas/SaveProblem"
    ! grep -q '^  Panel (0,0)' <<<"$ANSWER" || break
done
person_end
grep -q '^  Panel (0,0)' <<<"$ANSWER" || fail "the save warning is not on screen: $ANSWER"
faults=$(size_faults "$ANSWER"; grep ' clipped' <<<"$ANSWER" || true)
[ -z "$faults" ] || failures+="
on save-problem:
$faults"

[ -z "$failures" ] || fail "texts or buttons too small for a phone:$failures"
