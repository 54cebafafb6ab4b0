/*
 * Chooses an attack by distance and chance, then sets draw order, damage, clip and sounds for it.
 * control() sends window attacks through attack(), which counts them, and calls the special
 * attacks directly at longer range. Each attack sets damage afresh from damageBefore, so
 * multipliers never build up from one attack to the next.
 */
#include "game/battle/species/Glacior.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"

namespace game {
namespace {

constexpr int behindOrder = -100;
constexpr int frontOrder = 100;
// Reach of the near attacks and of the frost ring, in units from the hero.
constexpr float nearReach = 4;
constexpr float ringReach = 7;
constexpr engine::Vec2 explosiveBox{20, 3};
constexpr engine::Vec2 laserBox{28, 3};

}  // namespace

void Glacior::onCreate() {
    SpeciesEnemy::onCreate();
    mesh = artRenderer();
    boxSkillCircle = gameObject().find(circleBoxName);
    engine::GameObject* attackBox = gameObject().find(EnemiesAnimationArmature::boxName);
    box = attackBox ? attackBox->getComponent<engine::BoxCollider>() : nullptr;
}

// Past the window but under 4 units, draw(3) gives the laser half the time and the exploding punch
// or the ring a quarter each. From 4 up to 7 units the ring comes two times in three.
void Glacior::control() {
    if (!measureHero()) return;
    const float d = distanceWithHero;
    if (inWindow()) {
        attack();
    } else if (distanceMax <= d && d < nearReach) {
        const int r = draw(3);
        if (r < 2)
            skillExplosive();
        else if (r == 2)
            punchExplosive();
        else
            skillCircle();
    } else if (nearReach <= d && d < ringReach) {
        if (draw(2) < 2)
            skillCircle();
        else
            walkOn();
    } else {
        walkOn();
    }
}

void Glacior::attack() {
    canGetHit = false;
    count += 1;
    // Calls one and two punch; the third draws an explosive attack, the exploding punch on 0 or 1
    // and the laser on 2, and restarts the count.
    if (count <= 2) {
        punchBase();
        return;
    }
    rdAction = draw(2);
    if (rdAction < 2)
        punchExplosive();
    else
        skillExplosive();
    count = 0;
}

void Glacior::punchBase() {
    setDrawOrder(behindOrder);
    damage = damageBefore;
    if (_animations) playClip(_animations->attack, false);
    playAudio(audioAttack);
    playAudio(audioAttack, 0.3f);
}

void Glacior::punchExplosive() {
    setDrawOrder(frontOrder);
    damage = damageBefore + damageBefore / 2;
    if (_animations) playClip(_animations->skill, false);
    if (box) box->size = explosiveBox;
    playAudio(audioExplosive, 0.5f);
}

void Glacior::skillExplosive() {
    // Set here as well as in attack(), because control() can call this method directly.
    canGetHit = false;
    setDrawOrder(frontOrder);
    damage = 2 * damageBefore;
    if (_animations) playClip(_animations->skill2, false);
    // The boss itself jumps to the hero's x, at the height kept in posYBefore.
    transform().setWorldPosition({heroX(), posYBefore, 0});
    if (box) box->size = laserBox;
    for (const float at : {0.7f, 1.0f, 1.3f, 1.6f}) playAudio(audioLaser, at);
}

void Glacior::skillCircle() {
    canGetHit = false;
    setDrawOrder(frontOrder);
    damage = damageBefore;
    if (_animations) playClip(_animations->skill3, false);
    // circleRoutine() uses the box without a check, so it must not start when none was found.
    if (boxSkillCircle) startRoutine(circleRoutine());
    playAudio(audioCircle, 0.5f);
}

engine::Routine Glacior::circleRoutine() {
    // The ring hurts from 0.8 s to 1.4 s after the start.
    co_await waitSeconds(0.8);
    boxSkillCircle->setActive(true);
    co_await waitSeconds(0.6);
    boxSkillCircle->setActive(false);
}

void Glacior::hit(int _damage) {
    if (hitAndStand(_damage)) playAudio(draw(1) == 0 ? hit1 : hit2);
}

}  // namespace game
