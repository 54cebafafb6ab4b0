# A person at the game, for end-to-end tests. The game runs in an offscreen
# window reading console commands line by line from a coprocess; the test
# looks at the screen through `tree` (and screenshots) and acts only as a
# person can: `pointer` clicks at the centre of the rectangles `tree`
# prints, `key` presses and `wait`. Sourced after lib.bash.

SHOTS="${TW_E2E_SHOTS:-$WORK}"  # where look() writes its screenshots
mkdir -p "$SHOTS"

# person_start ARGS...: starts the game in its window with ARGS.
person_start() {
    coproc GAME { in_window --exec - "$@" 2>"$WORK/game.err"; }
    GAME_PID=$GAME_PID
    ANSWERS=0
}

# person_end: quits the game and checks that it ended well.
person_end() {
    echo quit >&"${GAME[1]}"
    wait "$GAME_PID" || fail "the game ended with status $?: $(tail -5 "$WORK/game.err")"
}

# ask LINE: runs one console line; ANSWER holds what it printed.
ask() {
    ANSWERS=$((ANSWERS + 1))
    local marker="answer-$ANSWERS-done" line
    [ -n "${GAME[1]:-}" ] || fail "the game is gone before: $1 ($(tail -5 "$WORK/game.err"))"
    printf '%s\necho %s\n' "$1" "$marker" >&"${GAME[1]}"
    ANSWER=""
    while IFS= read -r -t 300 line <&"${GAME[0]}"; do
        [ "$line" = "$marker" ] && return 0
        ANSWER+="$line"$'\n'
    done
    fail "no answer to: $1 ($(tail -5 "$WORK/game.err"))"
}

# line_of PATH: the tree line of the object at PATH (LINE), found in the
# whole tree as the screen is now; empty when PATH is not on screen (gone,
# or below a hidden object, whose children the tree leaves out).
line_of() {
    ask "tree"
    LINE=$(line_in "$ANSWER" "$1")
}

# line_in TREE PATH: the line of the object at PATH in the `tree` output
# TREE, whose first line is PATH's first part; empty when PATH is not in
# it or lies below a hidden object.
line_in() {
    awk -v path="$2" '
        BEGIN { n = split(path, part, "/"); depth = 1 }
        {
            match($0, /^ */); indent = RLENGTH / 2
            name = substr($0, RLENGTH + 1); sub(/ (\[inactive\] )?\(.*$/, "", name)
            if (indent < depth - 1) exit  # left the subtree of the part found last
            if (indent == depth - 1 && name == part[depth]) {
                if (depth == n) { print; exit }
                depth++
            }
        }' <<<"$1"
}

# shows PATH: the object at PATH is on screen: it and every object above it
# are active.
shows() {
    line_of "$1"
    [ -n "$LINE" ] && [[ "$LINE" != *"[inactive]"* ]]
}

# text_of PATH: the text the widget at PATH shows (TEXT).
text_of() {
    line_of "$1"
    [[ "$LINE" =~ text=\"([^\"]*)\" ]] || fail "$1 shows no text: $LINE"
    TEXT=${BASH_REMATCH[1]}
}

# click PATH: a person's click at the centre of the rectangle tree prints
# for PATH, then a moment to see what it did.
click() {
    line_of "$1"
    [[ "$LINE" =~ \ rect=([0-9]+),([0-9]+),([0-9]+),([0-9]+) ]] || fail "$1 has no rectangle: $LINE"
    local x=$((BASH_REMATCH[1] + BASH_REMATCH[3] / 2)) y=$((BASH_REMATCH[2] + BASH_REMATCH[4] / 2))
    ask "pointer $x $y down; pointer $x $y up; wait 0.3"
}

# wait_for PATH SECONDS: waits (in steps of 0.25 s) until PATH shows.
wait_for() {
    for ((i = 0; i < $2 * 4; i++)); do
        shows "$1" && return 0
        ask "wait 0.25"
    done
    fail "$1 did not show within $2 s"
}

# wait_gone PATH SECONDS: waits until PATH no longer shows (a loading cover).
wait_gone() {
    for ((i = 0; i < $2 * 4; i++)); do
        shows "$1" || return 0
        ask "wait 0.25"
    done
    fail "$1 still shows after $2 s"
}

# take_level_up LEVEL: the level-up popup shows the bonus of stored level
# LEVEL (50 × level + 500 gold, 5 × level + 25 rubies); BONUS_GOLD and
# BONUS_RUBIES are what it shows, then its OK closes it.
take_level_up() {
    text_of Overlay/LevelUp/Group/Panel/Gold
    [ "$TEXT" = "$((50 * $1 + 500))" ] || fail "level-up gold for level $1: $TEXT"
    BONUS_GOLD=$TEXT
    text_of Overlay/LevelUp/Group/Panel/Ruby
    [ "$TEXT" = "$((5 * $1 + 25))" ] || fail "level-up rubies for level $1: $TEXT"
    BONUS_RUBIES=$TEXT
    click Overlay/LevelUp/Group/Panel/Ok
    ask "wait 0.5"
    shows Overlay/LevelUp/Group && fail "OK closes the level-up popup"
}

# close_ad: when a full-screen ad covers the game (leaving a battle may show
# one), wait for its close button as a person does and tap it. AD_RUBIES
# is what the closed ad paid (an interstitial pays 5 rubies), else 0.
close_ad() {
    AD_RUBIES=0
    shows HouseAds/Interstitial || return 0
    wait_for HouseAds/Interstitial/Close 10 || fail "the ad shows no close button"
    click HouseAds/Interstitial/Close
    wait_gone HouseAds/Interstitial 5 || fail "the ad's close button closes it"
    ask "wait 0.5"  # the counters follow what it paid
    AD_RUBIES=5
}

# skip_tutorial: the menu tutorial's sequence on screen is ended with its
# skip button, as a person who has had enough of it does.
skip_tutorial() {
    shows Canvas/Tutorial/Layer/Dark || fail "a menu tutorial sequence shows"
    click Canvas/Tutorial/Layer/Guide/Message/Skip
    shows Canvas/Tutorial/Layer && fail "the skip button ends the sequence"
}

# look NAME: a screenshot of the window, kept in $SHOTS/NAME.png.
look() {
    ask "screenshot $SHOTS/$1.png"
    [ -s "$SHOTS/$1.png" ] || fail "no screenshot $1: $ANSWER"
}

# What the battle shows, read off the tree in ANSWER: HERO_X, the nearest
# living enemy's ENEMY_X and ENEMY_Y (empty when none; enemies are the
# objects with an attack box, BoxAtt) and the start box's BOX_X (empty
# while it is hidden).
read_battle() {
    read -r HERO_X BOX_X ENEMY_X ENEMY_Y < <(awk '
        function x(line) { s = line; sub(/^[^(]*\(/, "", s); sub(/,.*/, "", s); return s + 0 }
        function y(line) { s = line; sub(/^[^(]*\([^,]*,/, "", s); sub(/\).*/, "", s); return s + 0 }
        /^Hero \(/ { hero = x($0) }
        /^boxGameStart \(/ { box = x($0) }
        /^[^ ]/ { root = $0; next }
        /^  BoxAtt / && root !~ /\[inactive\]/ { xs[++n] = x(root); ys[n] = y(root) }
        END {
            best = -1
            for (i = 1; i <= n; i++) {
                d = xs[i] - hero; if (d < 0) d = -d
                if (best < 0 || d < best) { best = d; ex = xs[i]; ey = ys[i] }
            }
            print hero, (box == "" ? "-" : box), (best < 0 ? "- -" : ex " " ey)
        }' <<<"$ANSWER")
    [ "$BOX_X" = "-" ] && BOX_X=""
    [ "$ENEMY_X" = "-" ] && ENEMY_X="" ENEMY_Y=""
    return 0
}

# toward X: the arrow key that walks the hero toward x = X.
toward() { awk -v a="$1" -v b="$HERO_X" 'BEGIN { print (a < b ? "Left" : "Right") }'; }
# farther X D: the hero is more than D units from x = X.
farther() { awk -v a="$1" -v b="$HERO_X" -v d="$2" 'BEGIN { exit !((a - b > d) || (b - a > d)) }'; }

# fight_with_keys SECONDS: fights the battle on screen with the keyboard, as
# a person watching it would: walks to the nearest enemy, turns to it, jumps
# at one in the air and swings (with ATTACK_KEY, Space unless set); between
# turns walks into the start box. Returns when a notice or the result
# shows; fails after about SECONDS.
fight_with_keys() {
    local steps=$(($1 * 2)) key attack=${ATTACK_KEY:-Space}
    for ((i = 0; i < steps; i++)); do
        shows Canvas/Notification && return 0
        shows Canvas/Result/PopupResult && return 0
        ask "tree"
        read_battle
        if [ -n "$ENEMY_X" ]; then
            key=$(toward "$ENEMY_X")
            if farther "$ENEMY_X" 1.4; then
                ask "key $attack up; key $key down; wait 0.4; key $key up"
            else
                local jump=""
                awk -v y="$ENEMY_Y" 'BEGIN { exit !(y > 1.5) }' && jump="key Up down; wait 0.1; key Up up; "
                ask "key $key down; wait 0.05; key $key up; ${jump}key $attack down; wait 0.45"
            fi
        elif [ -n "$BOX_X" ]; then
            key=$(toward "$BOX_X")
            ask "key $attack up; key $key down; wait 0.5; key $key up"
        else
            ask "key $attack up; wait 0.5"
        fi
    done
    fail "the battle did not end within $1 s"
}

# win_1_1_attacking_with KEY LABEL: another run on the shared save plays 1-1
# from the menu; the attack button names LABEL, the fight attacks with KEY
# and ends in a victory.
win_1_1_attacking_with() {
    person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T11:00:00 --seed 1
    ask "wait 1"
    click Canvas/Menu/Play
    click Canvas/SelectLevel/Page0/Level1
    click Canvas/PrePlay/Play
    wait_for Canvas/LoadFake 10
    wait_gone Canvas/LoadFake 10
    text_of Canvas/BtnAttack/Face/Key/Text
    [ "$TEXT" = "$2" ] || fail "the attack button names $2: $TEXT"
    ATTACK_KEY=$1 fight_with_keys 400
    shows Canvas/Result/PopupResult || fail "the battle fought with $1 ends in its result"
    text_of Canvas/Result/PopupResult/Panel/GroupWin/Title
    [ "$TEXT" = "VICTORY" ] || fail "1-1 fought with $1 for attack is won: $TEXT"
    person_end
}

# open_comfort_panel: from the menu, the top bar's Settings, then the
# popup's Comfort, as a person clicks them; returns once the panel shows.
open_comfort_panel() {
    click Canvas/TopBar/Settings
    wait_for Canvas/Settings/Panel/Comfort 3
    click Canvas/Settings/Panel/Comfort
    wait_for Canvas/Comfort/Panel/Attack 3
}
