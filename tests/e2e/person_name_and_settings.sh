#!/usr/bin/env bash
# A new player edits the suggested name and sets the music volume, in the
# window as a person does: a click into the name field selects the
# suggestion, typed keys replace it, a held Backspace keeps deleting and
# Return submits; on the settings popup the music knob is dragged to half.
# TW_E2E_SHOTS=DIR keeps the screenshots it takes along the way.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

# rect_of PATH: the rectangle tree prints for PATH (X Y W H).
rect_of() {
    line_of "$1"
    [[ "$LINE" =~ \ rect=([0-9]+),([0-9]+),([0-9]+),([0-9]+) ]] || fail "$1 has no rectangle: $LINE"
    X=${BASH_REMATCH[1]} Y=${BASH_REMATCH[2]} W=${BASH_REMATCH[3]} H=${BASH_REMATCH[4]}
}

# type_keys WORD: presses and releases the key of each letter of WORD, a
# capital with Shift held, then gives the screen a frame.
type_keys() {
    local word=$1 i c keys=""
    for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ "$c" =~ [A-Z] ]]; then
            keys+="key Left_Shift down; key $c down; key $c up; key Left_Shift up; "
        else
            keys+="key ${c^^} down; key ${c^^} up; "
        fi
    done
    ask "${keys}wait 0.1"
}

person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 1
ask "wait 1; $TUTORIALS_SEEN"

text_of Canvas/EnterName/Panel/Name/Text
[[ "$TEXT" =~ ^Guest[0-8]{5}$ ]] || fail "a generated guest name: $TEXT"
shows Canvas/EnterName/Panel/Name/Selection && fail "no selection before the field is clicked"
click Canvas/EnterName/Panel/Name
shows Canvas/EnterName/Panel/Name/Selection || fail "a click into the suggestion selects it"
look name-selected

type_keys "Zora"
text_of Canvas/EnterName/Panel/Name/Text
[ "$TEXT" = "Zora" ] || fail "typing replaces the suggestion: $TEXT"
type_keys "xyz"
ask "key Backspace down; wait 0.1; key Backspace repeat; wait 0.05; key Backspace repeat; wait 0.1"
text_of Canvas/EnterName/Panel/Name/Text
[ "$TEXT" = "Zora" ] || fail "a held Backspace deletes one character per repeat: $TEXT"
ask "key Backspace up; wait 0.1"
shows Canvas/EnterName/Panel/Name/Caret || ask "wait 0.5"
shows Canvas/EnterName/Panel/Name/Caret || fail "the caret blinks in the field being edited"
look name-caret

ask "key Return down; wait 0.1; key Return up; wait 0.3"
shows Canvas/EnterName && fail "Return submits the name entry"
ask "get PlayerData"
[[ "$ANSWER" == *'"name":"Zora"'* ]] || fail "the stored name is the typed one: $ANSWER"
text_of Canvas/TopBar/nameinbg
[ "$TEXT" = "Lv:1 Zora" ] || fail "the top bar greets Zora: $TEXT"

# Settings: the music knob sits inside its track and drags the volume.
click Canvas/TopBar/Settings
wait_for Canvas/Settings/Panel/Music/Handle 3
ask "wait 0.5"  # the popup's opening
rect_of Canvas/Settings/Panel/Music
track_x=$X track_w=$W
rect_of Canvas/Settings/Panel/Music/Handle
knob_w=$W
[ "$X" -ge "$track_x" ] && [ $((X + W)) -le $((track_x + track_w)) ] ||
    fail "the knob at full volume stands inside the track: knob $X+$W, track $track_x+$track_w"
look settings
# Pressed above the track, where only the knob is, and dragged half the
# knob's travel to the left.
x=$((X + W / 2)) y=$((Y + 2)) half=$(((track_w - knob_w) / 2))
ask "pointer $x $y down; wait 0.05; pointer $((x - half / 2)) $y move; wait 0.05; pointer $((x - half)) $y move; wait 0.05; pointer $((x - half)) $y up; wait 0.2"
ask "get MUSIC_VOLUME"
awk -v v="$ANSWER" 'BEGIN { exit !(v > 0.48 && v < 0.52) }' || fail "the knob dragged to half stores half the music volume: $ANSWER"
ask "get SOUND_VOLUME"
[ "$ANSWER" = $'1\n' ] || fail "the sound volume stays full: $ANSWER"
click Canvas/Settings/Panel/Close

person_end
