#!/usr/bin/env bash
# --export-save writes the whole save as one file with its format version
# and checksum; --import-save carries it into another data folder, and a
# file that fails a check changes nothing and says why.
. "$(dirname "$0")/lib.bash"

game() { "$TARROWIND" --headless --clock 2026-12-20T10:00:00 "$@" 2>>"$WORK/stderr"; }
player() { game --data-dir "$1" --exec 'get PlayerData'; }

# A played save in A; B has progress of its own.
game --data-dir "$WORK/a" --seed 1 --exec 'wait 0.5; press Canvas/EnterName/Panel/Ok
call PlayerData.addGold 777; battle 1-1 0' >/dev/null || fail "playing A: $(cat "$WORK/stderr")"
game --data-dir "$WORK/b" --seed 2 --exec 'wait 0.5; press Canvas/EnterName/Panel/Ok; call PlayerData.addRuby 55' \
    >/dev/null || fail "playing B: $(cat "$WORK/stderr")"
out=$("$TARROWIND" --data-dir "$WORK/a" --export-save "$WORK/a.save" 2>&1) || fail "export: $out"
expect_line '^exported [0-9]+ values to ' "$out" "the export says what it wrote"
expect_text '"format":1' "$(cat "$WORK/a.save")" "the export's format version"
expect_line '"checksum":"[0-9a-f]{16}"' "$(cat "$WORK/a.save")" "the export's checksum"

# Each refusal names its reason and leaves B as it was.
b_before=$(md5sum <"$WORK/b/prefs")
refused() {
    printf '%s' "$2" >"$WORK/bad.save"
    out=$("$TARROWIND" --data-dir "$WORK/b" --import-save "$WORK/bad.save" 2>&1)
    [ $? = 2 ] || fail "$1: exit status: $out"
    expect_text "tarrowind: --import-save $WORK/bad.save: $3" "$out" "$1"
    [ "$(md5sum <"$WORK/b/prefs")" = "$b_before" ] || fail "$1: the refused import changed the save"
}
save=$(cat "$WORK/a.save")
gold=$(player "$WORK/a" | grep -o '"gold":[0-9]*')
stored="\\\"gold\\\":${gold#*:}" changed="\\\"gold\\\":999999"  # as the file quotes it
[[ "$save" == *"$stored"* ]] || fail "the export holds $stored"
refused "a changed value" "${save/"$stored"/"$changed"}" "the checksum does not match the values"
refused "another version" "${save/\"format\":1/\"format\":2}" "format 2, this game reads format 1"
refused "no values" '{"format":1,"checksum":"0"}' "not an exported save"
refused "not JSON" 'progress' "not an exported save"
out=$("$TARROWIND" --data-dir "$WORK/b" --import-save "$WORK/none.save" 2>&1)
[ $? = 2 ] || fail "a missing file: exit status: $out"
expect_text "none.save: no such file" "$out" "a missing file"

out=$("$TARROWIND" --data-dir "$WORK/b" --import-save "$WORK/a.save" --export-save "$WORK/c.save" 2>&1)
[ $? = 2 ] || fail "export and import at once: exit status: $out"
expect_text "one at a time" "$out" "export and import at once"

# A save whose checksum is right but whose player record no model check
# passes (negative gold) is refused by that check.
cp -r "$WORK/a" "$WORK/spoilt"
record=$(player "$WORK/spoilt")
game --data-dir "$WORK/spoilt" --exec "setstring PlayerData ${record/"$gold"/"\"gold\":-5"}" >/dev/null
"$TARROWIND" --data-dir "$WORK/spoilt" --export-save "$WORK/spoilt.save" >/dev/null 2>&1 || fail "export of the spoilt save"
refused "a model's check" "$(cat "$WORK/spoilt.save")" "PlayerData: gold: -5 is outside"

# The round trip: B holds A's save, the same as A exports it, and keeps its own aside.
out=$("$TARROWIND" --data-dir "$WORK/b" --import-save "$WORK/a.save" 2>&1) || fail "import: $out"
expect_line '^imported [0-9]+ values from ' "$out" "the import says what it read"
"$TARROWIND" --data-dir "$WORK/b" --export-save "$WORK/b.save" >/dev/null 2>&1 || fail "export of B"
cmp -s "$WORK/a.save" "$WORK/b.save" || fail "B does not hold A's save"
[ "$(md5sum <"$WORK/b/prefs.before-import")" = "$b_before" ] || fail "B's own save is kept aside"
[ "$(player "$WORK/b" | grep -o '"gold":[0-9]*')" = "$gold" ] || fail "B's player has A's gold"
exit 0
