#!/usr/bin/env bash
# Every battle leaves a recording in the data folder; --replay plays it
# again and prints the line `battle` printed for it (wallMs aside), without
# touching the save. A recording that no longer matches names its first
# differing frame; a malformed one is refused.
. "$(dirname "$0")/lib.bash"

# same_line A B: the two battle lines are equal but for wallMs.
same_line() { [ "${1%,\"wallMs\":*}" = "${2%,\"wallMs\":*}" ]; }

# A seeded sweep over levels that bring every enemy kind and boss between
# them (1-5: HuskOverride, 1-10: ShieldManBoss, 2-20: the other kinds and
# bosses), on each difficulty, with a hero strong enough to meet the bosses.
for seed in 3 11; do
    save="$WORK/sweep$seed"
    "$TARROWIND" --headless --data-dir "$save" --clock 2026-12-20T10:00:00 --seed "$seed" \
        --exec 'call PlayerData.addExp 3000000; call PlayerData.addEnergy 500
battle 1-5 0; battle 1-10 1; battle 2-20 2; battle 2-20 0 idle' >"$WORK/lines" 2>"$WORK/stderr" \
        || fail "sweep $seed: exit $?: $(cat "$WORK/stderr")"
    mapfile -t lines < <(grep '^{' "$WORK/lines")
    [ "${#lines[@]}" = 5 ] || fail "sweep $seed: five battles (the tutorial first), got: ${lines[*]}"
    expect_text '"level":"2-20","difficulty":2,"result":"Victory"' "${lines[3]}" "sweep $seed meets every boss of 2-20"
    mapfile -t files < <(ls "$save/replays")
    [ "${files[*]}" = "battle-000001.json battle-000002.json battle-000003.json battle-000004.json battle-000005.json" ] \
        || fail "sweep $seed: one recording a battle, got: ${files[*]}"
    before=$(cd "$save" && cat prefs* replays/* | md5sum)
    for i in "${!files[@]}"; do
        out=$("$TARROWIND" --headless --data-dir "$save" --replay "$save/replays/${files[$i]}" 2>"$WORK/stderr") \
            || fail "sweep $seed: replay of ${files[$i]}: exit $?: $out $(cat "$WORK/stderr")"
        same_line "$out" "${lines[$i]}" || fail "sweep $seed: replay of ${files[$i]}
printed:  $out
battle:   ${lines[$i]}"
    done
    [ "$(cd "$save" && cat prefs* replays/* | md5sum)" = "$before" ] || fail "sweep $seed: a replay changed the data folder"
done

# A changed check names its frame; a changed input makes the battle differ
# from its frame on.
file="$WORK/sweep3/replays/battle-000004.json"
checks=$(grep -o '"checks":"[0-9a-f]*"' "$file" | cut -d'"' -f4)
frame=1234
byte=${checks:$((2 * frame)):2}
[ "$byte" = "5a" ] && swap=a5 || swap=5a
tampered="${checks:0:$((2 * frame))}$swap${checks:$((2 * frame + 2))}"
sed "s/\"checks\":\"$checks\"/\"checks\":\"$tampered\"/" "$file" >"$WORK/tampered.json"
out=$("$TARROWIND" --headless --data-dir "$WORK/sweep3" --replay "$WORK/tampered.json" 2>&1) && fail "a tampered check passes: $out"
[ "$(echo "$out" | tail -1)" = "replay differs from its recording at frame $frame" ] || fail "tampered check: $out"

actions=$(grep -o '"actions":"[a-l.]*"' "$file" | cut -d'"' -f4)
# The bot's first attack (f: attackDown) comes later: the hero stands still instead.
first=${actions%%f*}
dots=${first//[^.]/}
sed "s/\"actions\":\"$first"f"/\"actions\":\"$first"c"/" "$file" >"$WORK/tampered.json"
out=$("$TARROWIND" --headless --data-dir "$WORK/sweep3" --replay "$WORK/tampered.json" 2>&1) && fail "a tampered input passes: $out"
differs=$(echo "$out" | tail -1 | sed -n 's/^replay differs from its recording at frame \([0-9]*\)$/\1/p')
[ -n "$differs" ] && [ "$differs" -ge "${#dots}" ] || fail "tampered input at frame ${#dots}: $out"

# Malformed recordings are refused with a reason naming what is wrong.
refused() {
    printf '%s' "$2" >"$WORK/bad.json"
    out=$("$TARROWIND" --headless --data-dir "$WORK/bad" --replay "$WORK/bad.json" 2>&1)
    [ $? = 2 ] || fail "$1: exit status: $out"
    expect_text "tarrowind: --replay $WORK/bad.json: $3" "$out" "$1"
}
refused "not JSON" 'battle' "recording: not a JSON object"
refused "another version" "$(sed 's/"format":1/"format":9/' "$file")" "format: version 9"
refused "a key pressed past the battle" "$(sed 's/"events":\[/"events":[[999999,"down","Left"],/; s/\],\]/]]/' "$file")" \
    "events[0]: frame 999999 outside"
refused "no such level" "$(sed 's/"level":"2-20"/"level":"7-1"/; s/\\"level\\":\\"2-20\\"/\\"level\\":\\"7-1\\"/' "$file")" \
    "level: no such level: 7-1"
out=$("$TARROWIND" --headless --data-dir "$WORK/bad" --replay "$WORK/missing.json" 2>&1)
[ $? = 2 ] || fail "a missing recording: exit status: $out"
expect_text "--replay $WORK/missing.json: no such file" "$out" "a missing recording"

out=$("$TARROWIND" --headless --data-dir "$WORK/bad" --replay "$file" --exec 'battle 1-1 0' 2>&1)
[ $? = 2 ] || fail "a replay with a script: exit status: $out"
expect_text "--replay plays alone" "$out" "a replay with a script"

# The last 20 recordings are kept.
keep="$WORK/keep"
mkdir -p "$keep/replays"
for n in $(seq 1 25); do printf '{}' >"$keep/replays/$(printf 'battle-%06d.json' "$n")"; done
"$TARROWIND" --headless --data-dir "$keep" --seed 1 --exec 'battle 1-1 0' >/dev/null 2>&1 || fail "keep: battle"
mapfile -t files < <(ls "$keep/replays")
[ "${#files[@]}" = 20 ] && [ "${files[0]}" = battle-000008.json ] && [ "${files[19]}" = battle-000027.json ] \
    || fail "the last 20 recordings stay: ${files[*]}"
exit 0
