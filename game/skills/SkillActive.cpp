/*
 * Builds the coloured cooldown and damage texts of an attack skill; a level outside the value
 * lists shows as 0.
 */
#include "game/skills/SkillActive.h"

namespace game {

std::string SkillActive::getCoolDown(int level) const {
    return "CoolDown: <color=#33FF00FF>" + std::to_string(getCoolDownSeconds(level)) + "</color> sec";
}

std::string SkillActive::getDetailSkill(int level) const {
    return fillDetail("<color=#33FF00FF>" + std::to_string(getDamage(level)) + "</color>");
}

}  // namespace game
