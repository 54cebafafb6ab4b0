#!/usr/bin/env bash
# --content DIR lays content folders over the built-in content, later ones
# winning file by file, each checked at start-up like the built-in content.
. "$(dirname "$0")/lib.bash"

content="$(dirname "$0")/../../content"
levels="$content/GameData/LevelData"
[ -f "$levels/1-2.json" ] || fail "no built-in content at $content"

# mod DIR GRUNTS: DIR overrides 1-2 alone, each turn GRUNTS Grunts.
mod() {
    mkdir -p "$1/GameData/LevelData"
    sed -e '/"turn1"/,/"boss"/d' -e "s/^ \"code\": \"1-2\",/ \"code\": \"1-2\",\n \"turn1\": [\"Grunt\", \"$2\", \"2\"],\n \"turn2\": [\"Grunt\", \"$2\", \"2\"],\n \"turn3\": [\"Grunt\", \"$2\", \"2\"],\n \"boss\": [],/" \
        "$levels/1-2.json" >"$1/GameData/LevelData/1-2.json"
}
mod "$WORK/one" 1
mod "$WORK/two" 2

# battles DIR ARGS...: the battle lines of 1-1 then 1-2 on a fresh save, wallMs cut.
battles() {
    local save="$WORK/save-$1"; shift
    "$TARROWIND" --headless --data-dir "$save" --clock 2026-12-20T10:00:00 --seed 4 "$@" \
        --exec 'call PlayerData.addExp 400000; battle 1-1 0; battle 1-2 0' 2>"$WORK/stderr" |
        grep '^{' | sed 's/,"wallMs":.*//' || fail "battles $*: $(cat "$WORK/stderr")"
}
kills() { sed -n 3p <<<"$1" | sed 's/.*"kills":\([0-9]*\).*/\1/'; }

plain=$(battles plain)
[ "$(kills "$plain")" = 15 ] || fail "the built-in 1-2 has 15 enemies: $plain"
for layers in "one:3" "two:6" "one two:6" "two one:3"; do
    args=()
    for dir in ${layers%:*}; do args+=(--content "$WORK/$dir"); done
    lines=$(battles "${layers%:*}" "${args[@]}")
    [ "$(kills "$lines")" = "${layers#*:}" ] || fail "with ${layers%:*}, 1-2's kills: $lines"
    [ "$(sed -n 1,2p <<<"$lines")" = "$(sed -n 1,2p <<<"$plain")" ] || fail "with ${layers%:*}, 1-1 changed:
$lines
$plain"
done

# refused DIR EXPECTED: the game does not start with DIR laid over its
# content and names the file at fault.
refused() {
    out=$("$TARROWIND" --headless --data-dir "$WORK/refused" --content "$WORK/one" --content "$1" --exec 'echo started' 2>&1)
    [ $? = 1 ] || fail "$1: the game started: $out"
    expect_text "tarrowind: bad content: $2" "$out" "$1"
}
mod "$WORK/negative" -4
refused "$WORK/negative" "$WORK/negative/GameData/LevelData/1-2.json: turn1"
mkdir -p "$WORK/misspelt/GameData/LevelData"
cp "$levels/1-2.json" "$WORK/misspelt/GameData/LevelData/1-2.jsn"
refused "$WORK/misspelt" "$WORK/misspelt/GameData/LevelData/1-2.jsn: no such file in the game's content"
# A rig named by a path that climbs out and back in (to the same rig) is
# refused all the same: no name taken from a file leaves the content.
mkdir -p "$WORK/escape/battle/enemies"
sed 's/"rig": "enemy"/"rig": "..\/rigs\/enemy"/' "$content/battle/enemies/Grunt.json" >"$WORK/escape/battle/enemies/Grunt.json"
grep -q '"rig": "../rigs/enemy"' "$WORK/escape/battle/enemies/Grunt.json" || fail "Grunt's rig is not \"enemy\""
refused "$WORK/escape" "$WORK/escape/battle/enemies/Grunt.json: rig"
refused "$WORK/nothing" "$WORK/nothing: not a folder"
exit 0
