/*
 * Shows a passive skill's effect as a coloured percentage in its detail text.
 */
#include "game/skills/SkillPassive.h"

namespace game {

std::string SkillPassive::getDetailSkill(int level) const {
    return fillDetail("<color=#33FF00FF>" + std::to_string(getEffectValue(level)) + "%</color>");
}

}  // namespace game
