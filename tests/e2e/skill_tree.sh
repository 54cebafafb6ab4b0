#!/usr/bin/env bash
# A new player earns gold in battles, learns Tornado, Fury and Fast Punch by
# clicking the skill tree (1,300 gold: more than a new player has), and the
# next battle's Fast Punch button is live: its key starts its cooldown. The
# result's skill shortcut leads back to the tree.
. "$(dirname "$0")/lib.bash"

run() {
    "$TARROWIND" --headless --data-dir "$WORK/save" --clock 2026-12-20T10:00:00 --seed 7 --exec "$1" \
        2>"$WORK/stderr" || fail "exit $?: $(cat "$WORK/stderr")"
}
# A click at canvas point X Y: the pointer goes down and comes up a frame later.
click() { printf 'pointer %s %s down; wait 0.05; pointer %s %s up; wait 0.1; ' "$1" "$2" "$1" "$2"; }
gold() { run 'get PlayerData' | sed -n 's/.*"gold":\([0-9]*\).*/\1/p'; }

# The canvas points of what is clicked (1280x720, top left origin).
skills_button=(986 334)
tornado=(556 154)
fury=(76 304)
fast_punch=(76 454)
pay_gold=(974 632)

out=$(run 'wait 0.3; press Canvas/EnterName/Panel/Ok; battle 1-1 0 bot; battle 1-1 0 bot; battle 1-2 0 bot
    battle 1-2 0 bot; battle 1-3 0 bot; battle 1-3 0 bot; battle 1-4 0 bot')
[ "$(grep -c '"result":"Victory"' <<<"$out")" -ge 5 ] || fail "battles: $out"
before=$(gold)
[ "$before" -ge 1300 ] || fail "only $before gold after the battles"

# The tree shows Fast Punch's reason before Fury is learned.
out=$(run "wait 0.3; $(click "${skills_button[@]}") $(click "${fast_punch[@]}") tree Canvas/SkillTree/Detail/Requirement")
grep -q 'text="You must unlock previous skill!"' <<<"$out" || fail "Fast Punch before Fury: $out"

out=$(run "wait 0.3; $(click "${skills_button[@]}") $(click "${tornado[@]}") $(click "${pay_gold[@]}")
    $(click "${fury[@]}") $(click "${pay_gold[@]}") $(click "${fast_punch[@]}") $(click "${pay_gold[@]}")
    tree Canvas/SkillTree/Detail/Level; call SkillData.getASkill FAST-PUNCH")
[ "$out" = 'Level (0,0) text="Lv.1/10"
{"code":"FAST-PUNCH","level":1,"conditions":[1,1,1]}' ] || fail "learning: $out"
for code in TORNADO ADD-ATK; do
    [ "$(run "call SkillData.isLearedSkill $code")" = true ] || fail "$code not learned"
done
[ "$(gold)" = $((before - 1300)) ] || fail "paid $((before - $(gold))) gold, not 1300"

# The next battle: the Fast Punch button is live and its key B starts its
# ten-second cooldown; Solar Ray's slot, never learned, stays locked.
out=$(run 'press Canvas/Menu/Play; wait 0.3; press Canvas/SelectLevel/Page0/Level1; wait 0.3
    press Canvas/PrePlay/Play; fight idle 2; key B down; wait 0.05; key B up; wait 0.5
    tree Canvas/BtnFastPunch; tree Canvas/BtnSkill3')
grep -q '^  Button (0,0) button$' <<<"$out" || fail "Fast Punch button not live: $out"
grep -q 'Seconds (0,0) text="9\.' <<<"$out" || fail "Fast Punch cooldown not started: $out"
grep -q '^  Button \[inactive\]' <<<"$out" || fail "third skill button not locked: $out"

# Once the menu tutorial is over, the result's SKILLS shortcut opens the tree in the menu.
out=$(run 'call TutorialData.setTutorial 1 1; call TutorialData.setTutorial 2 1; call TutorialData.setTutorial 3 1
    call TutorialData.setTutorial 4 1; call TutorialData.setTutorial 5 1; call TutorialData.setTutorial 6 1
    press Canvas/Menu/Play; wait 0.3; press Canvas/SelectLevel/Page0/Level1; wait 0.3; press Canvas/PrePlay/Play
    fight bot; wait 3; press Canvas/Result/PopupResult/GroupUpgrade/BtnSkillTree; wait 2; tree Canvas/SkillTree')
grep -q '^SkillTree (0,0)$' <<<"$out" || fail "result shortcut: $out"
exit 0
