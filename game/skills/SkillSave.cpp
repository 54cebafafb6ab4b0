/*
 * Keeps the three condition flags of one skill record and answers from them whether it may be
 * raised.
 */
#include "game/skills/SkillSave.h"

#include "game/skills/SkillDefine.h"

namespace game {

void SkillSave::calCondition(const Skill& skill, int playerLevel) {
    if (playerLevel >= skill.levelReq) setCondition(PLAYER_LEVEL, 1);
}

bool SkillSave::canUpgrade() const {
    // An array of the wrong size counts as locked. The level itself plays no part in the answer.
    if (conditions.size() != 3) return false;
    for (int condition : conditions)
        if (condition != 1) return false;
    return true;
}

void SkillSave::setCondition(Condition which, int value) {
    // The size is compared before the write, so a missing slot is skipped and not added.
    if (conditions.size() > static_cast<size_t>(which)) conditions[static_cast<size_t>(which)] = value;
}

std::string SkillSave::getLevelString() const {
    return "Lv." + std::to_string(level) + "/10";
}

}  // namespace game
