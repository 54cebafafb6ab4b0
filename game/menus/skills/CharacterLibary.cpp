/*
 * Looks up a skill by code and writes its name and description; an unknown code leaves the
 * previous texts standing.
 */
#include "game/menus/skills/CharacterLibary.h"

#include "engine/ui/Text.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillDefine.h"

namespace game {

void CharacterLibary::onClickSkill(const std::string& code) {
    const Skill* skill = DataHolder::Instance()->skillDefine->getSkill(code);
    if (!skill) return;
    nameTxt->text = skill->name;
    desTxt->text = skill->des;
}

}  // namespace game
