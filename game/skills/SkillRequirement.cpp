/*
 * Picks the one message shown for a skill that cannot be learned, testing predecessor, player
 * level and line in that order, so the first unmet condition decides.
 */
#include "game/skills/SkillRequirement.h"

#include "game/skills/Skill.h"
#include "game/skills/SkillSave.h"

namespace game {

std::string SkillRequirement::text(const SkillSave& save, const Skill& skill) {
    if (save.canUpgrade()) return "";
    const auto& c = save.conditions;
    if (c.size() != 3 || c[SkillSave::PREDECESSOR] != 1) return previousSkillText;
    if (c[SkillSave::PLAYER_LEVEL] != 1)
        return "Reach to level " + std::to_string(skill.levelReq + 1) + " to learn!";
    return lineClosedText;
}

}  // namespace game
