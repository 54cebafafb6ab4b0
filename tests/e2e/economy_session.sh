#!/usr/bin/env bash
# A small economy session through the console, as QA would play it: earn,
# spend, equip, upgrade, craft, learn a skill and claim a mission, with every
# refusal printed as its code. The same seed gives the same upgrade rolls.
. "$(dirname "$0")/lib.bash"

expected='error: NOT_ENOUGHT_GOLD
ok
error: NOT_ENOUGHT_RUBY
ok
ok
{"code":"RING-KAIRO-GREEN","key":"RING-KAIRO-GREEN|7","level":0}
ok
+1
ok
error: NOT_ENOUGHT_RES
ok
ok
true
ok
0
ok
ok
true
{"code":"UP-SKILL","done":1,"status":-1}
error: FAIL
ok
{"code":"UP-SKILL","done":2,"status":0}
ok
{"code":"UP-SKILL","done":2,"status":1}
error: FAIL'

expect_output "$expected" --clock 2026-12-20T10:00:00 --seed 3 --exec '
call PlayerData.addGold -999999
call PlayerData.addGold 5000
call PlayerData.addRuby -500
give main RING-KAIRO-GREEN
call PlayerData.equippItem RING RING-KAIRO-GREEN|7
call PlayerData.getItemByType RING
call MainItemInven.upgradeGold RING-KAIRO-GREEN|7
call MainItemInven.getLevelString RING-KAIRO-GREEN|7
give scroll ARMOR-KAIRO-GREEN-SCROLL
call ScrollItemInven.craft ARMOR-KAIRO-GREEN-SCROLL|1
give res LONG-VU 5
give res VAI-THO 10
call ScrollItemInven.canCraft ARMOR-KAIRO-GREEN-SCROLL|1
call ScrollItemInven.craft ARMOR-KAIRO-GREEN-SCROLL|1
call Inventory.getAllResByCode VAI-THO
call SkillSave.calCondition TORNADO
call SkillSave.upgrade TORNADO 0
call SkillData.isLearedSkill TORNADO
call MissionData.getMission UP-SKILL
call MissionData.reward UP-SKILL
call SkillSave.upgrade TORNADO 0
call MissionData.getMission UP-SKILL
call MissionData.reward UP-SKILL
call MissionData.getMission UP-SKILL
call MissionData.reward UP-SKILL'
