/*
 * Lets attackSkillOrWalk() choose with mixing on; rdSkill gets 0 from a decision made outside the
 * window.
 */
#include "game/battle/species/ChaosBoss.h"

#include "game/battle/enemies/EnemiesAnimationArmature.h"

namespace game {

void ChaosBoss::control() {
    if (!measureHero()) return;
    rdSkill = attackSkillOrWalk(7, true);
}

void ChaosBoss::skill() {
    Enemies::skill();
    if (_animations) playClip(_animations->skill, false);
    playAudio(audioSkill);
}

}  // namespace game
