/*
 * Picks the boss's next action from the hero's distance and a random draw, and runs it as a walk,
 * an ordinary attack or one of two skills. control() makes the choice; each attack sets `damage`
 * first and then hands over to the base class. The draw order follows the action: skills bring the
 * art forward, and walking, attacking or a hit that gets through put it back.
 */
#include "game/battle/species/Tyrannox.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Saturate.h"
#include "engine/render/Renderer.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"
#include "game/data/Runtime.h"

namespace game {
namespace {

constexpr int behindOrder = -10;
constexpr int frontOrder = 100;
constexpr float skillShare = 0.8f;
constexpr const char* shake = "cameraVibrate2";

}  // namespace

void Tyrannox::onCreate() {
    SpeciesEnemy::onCreate();
    _meshRenderer = artRenderer();
}

// Worked out from damageBefore, not from `damage`, so repeated skills do not shrink it further: 52
// gives 41.6, cut to 41.
int Tyrannox::skillDamage() const {
    return engine::saturatingTrunc(static_cast<float>(damageBefore) * skillShare);
}

void Tyrannox::control() {
    if (!measureHero()) return;
    if (inWindow()) {
        rdSkill = draw(1);
        if (rdSkill == 1)
            skill_2();
        else
            attack();
        return;
    }
    rdSkill = draw(2);
    if (rdSkill < 2)
        skill_1();
    else
        walkOn();
}

void Tyrannox::attack() {
    damage = damageBefore;
    Enemies::attack();
    setDrawOrder(behindOrder);
}

void Tyrannox::skill() {
    Enemies::skill();
    setDrawOrder(frontOrder);
}

void Tyrannox::updatePosition() {
    Enemies::updatePosition();
    setDrawOrder(behindOrder);
}

void Tyrannox::hit(int _damage) {
    if (!hitAndStand(_damage)) return;
    playAudio(hit1);
    setDrawOrder(behindOrder);
}

void Tyrannox::skill_1() {
    damage = skillDamage();
    skill();
    faceHero();
    if (_animations) playClip(_animations->skill, false);
    playAudio(audioSkill_1);
    shakeCamera(0.8f, shake);
}

void Tyrannox::skill_2() {
    damage = skillDamage();
    skill();
    auto& random = GameRandom::get();
    const float r = random.range(1.0f, 2.0f);
    const int side = random.rangeInclusive(0, 1);
    // With the hero at 10 and r = 1.5 the dash aims at 11.5 or 8.5, before withinReach() limits
    // it.
    posFllow = withinReach(side == 0 ? heroX() + r : heroX() - r);
    faceTowards(posFllow);
    timeDistance = std::fabs(posFllow - x());
    // Here `speed` counts as seconds per unit: 4 units at 0.25 take 1 s, so a larger value makes a
    // slower dash.
    const float t = timeDistance * speed;
    moveWithinReach({posFllow, transform().worldPosition().y, 0}, t, engine::Ease::Linear);
    if (_animations) {
        playClip(_animations->move, true);
        // Waits as long as the dash lasts, so the strike clip replaces the looping move clip on
        // arrival.
        startRoutine(playAnimation(t, _animations->skill2, false));
    }
    playAudio(audioSkill_2, t);
    shakeCamera(t + 1, shake);
}

// The name is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone.
engine::Routine Tyrannox::playAnimation(float timeDelay, std::string nameAnimation, bool loop) {
    co_await waitSeconds(timeDelay);
    faceHero();
    playClip(nameAnimation, loop);
}

}  // namespace game
