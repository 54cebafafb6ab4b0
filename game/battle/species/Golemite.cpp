/*
 * One draw picks both clip and sound, so they stay matched; the impact sound needs a hit that
 * lands and leaves the golem standing.
 */
#include "game/battle/species/Golemite.h"

#include "game/battle/enemies/EnemiesAnimationArmature.h"

namespace game {

void Golemite::attack() {
    canGetHit = false;
    rdAction = draw(1);
    const bool slam = rdAction == 1;
    if (_animations) playClip(slam ? _animations->skill : _animations->attack, false);
    playAudio(slam ? audioSkill : audioAttack);
}

void Golemite::hit(int _damage) {
    if (hitAndStand(_damage)) playAudio(audioImpact);
}

}  // namespace game
