#!/usr/bin/env bash
# The skill tree as a person uses it: a new player earns gold in battles,
# sees the skill dot, learns Tornado, Fury and Fast Punch by clicking the
# tree (1,300 gold: more than a new player has), and the next battle's Fast
# Punch button is live, its key starting its cooldown; the result's skill
# shortcut leads back to the tree. TW_E2E_SHOTS=DIR keeps the screenshots.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

# The skill's description runs over several lines, which ends the whole
# tree's listing for the harness's look-ups; on the tree screen the test
# asks for each object's own line instead (`tree PATH`).
own_line() {
    ask "tree $1"
    LINE=${ANSWER%%$'\n'*}
}
on_screen() {
    own_line "$1"
    [[ "$LINE" != *"[inactive]"* ]]
}
own_text() {
    own_line "$1"
    [[ "$LINE" =~ text=\"([^\"]*)\" ]] || fail "$1 shows no text: $LINE"
    TEXT=${BASH_REMATCH[1]}
}
tap() {
    own_line "$1"
    [[ "$LINE" =~ \ rect=([0-9]+),([0-9]+),([0-9]+),([0-9]+) ]] || fail "$1 has no rectangle: $LINE"
    local x=$((BASH_REMATCH[1] + BASH_REMATCH[3] / 2)) y=$((BASH_REMATCH[2] + BASH_REMATCH[4] / 2))
    ask "pointer $x $y down; pointer $x $y up; wait 0.3"
}

save="$WORK/save"
clock=2026-12-20T10:00:00
tree=Canvas/SkillTree
node() { printf '%s/Tree/Content/Nodes/%s/Icon' "$tree" "$1"; }
stored_gold() {
    ask "get PlayerData"
    GOLD=$(sed -n 's/.*"gold":\([0-9]*\).*/\1/p' <<<"$ANSWER")
}

# The gold comes from battles (the bot taps its way through them as a person does).
out=$("$TARROWIND" --headless --data-dir "$save" --clock "$clock" --seed 7 --exec "wait 0.3; $TUTORIALS_SEEN
    press Canvas/EnterName/Panel/Ok; battle 1-1 0 bot; battle 1-1 0 bot; battle 1-2 0 bot; battle 1-2 0 bot
    battle 1-3 0 bot; battle 1-3 0 bot; battle 1-4 0 bot" 2>"$WORK/stderr") || fail "battles: $(tail -3 "$WORK/stderr")"
[ "$(grep -c '"result":"Victory"' <<<"$out")" -ge 5 ] || fail "battles: $out"

person_start --window-size 1280x720 --data-dir "$save" --clock "$clock" --seed 7
ask "wait 1"
stored_gold
before=$GOLD
[ "$before" -ge 1300 ] || fail "only $before gold after the battles"
shows Canvas/Menu/Skills/RedDot || fail "the skill dot shows while a skill is affordable"

click Canvas/Menu/Skills
on_screen $tree || fail "the Skills button opens the tree"
tap "$(node FAST-PUNCH)"
own_text $tree/Detail/Requirement
[ "$TEXT" = "You must unlock previous skill!" ] || fail "Fast Punch before Fury: $TEXT"
on_screen $tree/Detail/Gold && fail "no gold button for a closed skill"
for code in TORNADO ADD-ATK FAST-PUNCH; do
    tap "$(node $code)"
    tap $tree/Detail/Gold
    own_text $tree/Detail/Level
    [ "$TEXT" = "Lv.1/10" ] || fail "$code after paying: $TEXT"
done
look skill-tree-learned
ask "call SkillData.getASkill FAST-PUNCH"
[ "$ANSWER" = $'{"code":"FAST-PUNCH","level":1,"conditions":[1,1,1]}\n' ] || fail "stored: $ANSWER"
stored_gold
[ "$GOLD" = $((before - 1300)) ] || fail "paid $((before - GOLD)) gold, not 1300"
tap $tree/Header/Back

# The next battle: Fast Punch's button is live and its key B starts its
# ten-second cooldown; the never learned third skill stays locked.
click Canvas/Menu/Play
click Canvas/SelectLevel/Page0/Level1
click Canvas/PrePlay/Play
wait_for Canvas/BtnFastPunch 10
wait_gone Canvas/LoadFake 10
ask "wait 1"
shows Canvas/BtnFastPunch/Button || fail "Fast Punch's button is live"
shows Canvas/BtnSkill3/Button && fail "the third skill's button stays locked"
ask "key B down; wait 0.05; key B up; wait 0.5"
text_of Canvas/BtnFastPunch/Button/Seconds
[[ "$TEXT" == 9.* ]] || fail "B starts Fast Punch's cooldown: $TEXT"
look battle-fast-punch

# Once the menu tutorial is over, the result's SKILLS shortcut opens the tree.
ask "call TutorialData.setTutorial 1 1; call TutorialData.setTutorial 2 1; call TutorialData.setTutorial 3 1
call TutorialData.setTutorial 4 1; call TutorialData.setTutorial 5 1; call TutorialData.setTutorial 6 1"
fight_with_keys 180
wait_for Canvas/Result/PopupResult/GroupUpgrade/BtnSkillTree 10
ask "wait 1"  # the shortcuts slide in
look result-shortcuts
click Canvas/Result/PopupResult/GroupUpgrade/BtnSkillTree
wait_for $tree 10
person_end
exit 0
