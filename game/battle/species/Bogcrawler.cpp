/*
 * Leaves the choice to attackSkillOrWalk() without mixing, so inside the window nothing is drawn
 * and attack() runs.
 */
#include "game/battle/species/Bogcrawler.h"

#include "game/battle/enemies/EnemiesAnimationArmature.h"

namespace game {

void Bogcrawler::control() {
    if (measureHero()) attackSkillOrWalk(6, false);
}

void Bogcrawler::skill() {
    Enemies::skill();
    if (_animations) playClip(_animations->skill, false);
    playAudio(_audioSkill);
}

}  // namespace game
