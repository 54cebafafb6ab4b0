/*
 * Picks between attack, rush and walk, and carries out the rush as a delayed move alongside the
 * skill clip.
 */
#include "game/battle/species/ShieldManBoss.h"

#include "engine/core/GameObject.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"

namespace game {
namespace {

constexpr float skillReach = 8;
constexpr float rushDistance = 5;
constexpr float rushDelay = 0.3f;
constexpr float rushSeconds = 0.3f;

}  // namespace

void ShieldManBoss::onCreate() {
    SpeciesEnemy::onCreate();
    boxSkill = gameObject().find(EnemiesAnimationArmature::skillBoxName);
}

void ShieldManBoss::control() {
    if (!measureHero()) return;
    rdSkill = attackSkillOrWalk(skillReach, true);
}

void ShieldManBoss::skill() {
    Enemies::skill();
    faceHero();
    pos = transform().worldPosition();
    // The rush length is fixed whatever the gap: from x 10 with the hero at 4 it ends at 5.
    pos.x += heroX() < pos.x ? -rushDistance : rushDistance;
    if (_animations) playClip(_animations->skill, false);
    moveWithinReach(pos, rushSeconds, engine::Ease::Linear, rushDelay);
    playAudio(_audioSkill);
}

void ShieldManBoss::die() {
    Enemies::die();
    // Keeps the rush's box from staying on when the boss falls in mid-rush.
    if (boxSkill) boxSkill->setActive(false);
}

}  // namespace game
