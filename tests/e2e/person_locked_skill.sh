#!/usr/bin/env bash
# A locked skill button, tapped in a battle as a person taps it: the banner
# names the skill as the skill catalogue does and says where it is learned
# and what it still needs; a tap on the banner closes it, and the button
# keeps its key's name. TW_E2E_SHOTS=DIR keeps the screenshots.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/person.bash"

skills="$(dirname "$0")/../../content/skills/SkillDefine.json"
# skill_name CODE: the name the catalogue gives the skill CODE (the "name"
# line just above its "code" line).
skill_name() {
    grep -B1 "\"code\": \"$1\"" "$skills" | sed -n 's/.*"name": "\(.*\)",/\1/p'
}
summon=$(skill_name SUMMON)
[ -n "$summon" ] || fail "the catalogue names SUMMON"

won_1_1 "$WORK/save"

person_start --window-size 1280x720 --data-dir "$WORK/save" --clock 2026-12-20T10:30:00 --seed 1
ask "wait 1"
click Canvas/Menu/Play
click Canvas/SelectLevel/Page0/Level1
click Canvas/PrePlay/Play
ask "wait 4"

shows Canvas/SkillLocked && fail "no banner before a locked button is tapped"
text_of Canvas/BtnDragon/Locked/Key/Text
[ "$TEXT" = M ] || fail "the locked pet button keeps its key's name, shows: $TEXT"
click Canvas/BtnDragon/Locked
look locked-skill
shows Canvas/SkillLocked || fail "a tap on the locked pet button opens its banner"
text_of Canvas/SkillLocked/Text
expected="Learn $summon in the skill tree (Skills, main menu).\\nYou must unlock previous skill!"
[ "$TEXT" = "$expected" ] || fail "the banner says where $summon is learned and what it needs
expected: $expected
got:      $TEXT"

click Canvas/SkillLocked
shows Canvas/SkillLocked && fail "a tap on the banner closes it"
person_end
