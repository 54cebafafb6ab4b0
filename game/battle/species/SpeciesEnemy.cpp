/*
 * Gives the species their shared decision and helper steps. measureHero() must succeed first in a
 * decision, because inWindow() and attackSkillOrWalk() read the distance it stores rather than
 * measuring again. The species' own control() then acts on the result.
 */
#include "game/battle/species/SpeciesEnemy.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/Hero.h"
#include "game/data/Runtime.h"

namespace game {

bool SpeciesEnemy::measureHero() {
    if (battleHalted() || isDie || !hero) return false;
    faceHero();
    distanceWithHero = std::fabs(heroX() - x());
    return true;
}

bool SpeciesEnemy::inWindow() const {
    return distanceMin < distanceWithHero && distanceWithHero < distanceMax;
}

void SpeciesEnemy::walkOn() {
    posFllow = pickWalkTarget();
    updatePosition();
}

float SpeciesEnemy::heroX() const {
    // Without a hero the enemy's own x stands in, so callers need no null check.
    return hero ? hero->transform().worldPosition().x : x();
}

void SpeciesEnemy::faceHero() {
    faceTowards(heroX());
}

void SpeciesEnemy::playClip(const std::string& name, bool loop) {
    if (_animations) _animations->playAnimation(name, loop);
}

engine::Renderer* SpeciesEnemy::artRenderer() {
    return gameObject().getComponentInChildren<engine::SkeletonAnimation>(true);
}

bool SpeciesEnemy::hitAndStand(int _damage) {
    // Checked before the base hit, so an ignored blow is not reported as survived; isDie is read
    // again afterwards because the hit may kill.
    if (battleHalted() || isDie) return false;
    Enemies::hit(_damage);
    return !isDie;
}

void SpeciesEnemy::setDrawOrder(int order) {
    if (auto* art = artRenderer()) art->orderInLayer = order;
}

int SpeciesEnemy::attackSkillOrWalk(float reach, bool mixInWindow) {
    int r = 0;
    if (inWindow()) {
        if (mixInWindow) r = draw(1);
        if (r == 1)
            skill();
        else
            attack();
    } else if (distanceMax <= distanceWithHero && distanceWithHero < reach) {
        skill();
    } else {
        walkOn();
    }
    return r;
}

int SpeciesEnemy::draw(int n) {
    return GameRandom::get().rangeInclusive(0, n);
}

void SpeciesEnemy::shakeCamera(float delay, const std::string& name) {
    if (_gamemanager) _gamemanager->playCamAnimation(delay, name);
}

}  // namespace game
