/*
 * Decides by distance and a draw, then starts a clip, a sound and, for the window attacks, the box
 * that the clip events will switch. The charge also moves the knight and turns it round at the
 * end.
 */
#include "game/battle/species/SpearKnight.h"

#include "engine/core/GameObject.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"

namespace game {
namespace {

// Distance from the hero below which the spear skill is thrown.
constexpr float skillReach = 8;
constexpr float chargePast = 4;
constexpr float chargeSeconds = 1;

}  // namespace

void SpearKnight::onCreate() {
    SpeciesEnemy::onCreate();
    boxNormal = gameObject().find(EnemiesAnimationArmature::boxName);
    boxRotation = gameObject().find(boxRotationName);
}

void SpearKnight::control() {
    if (!measureHero()) return;
    const float d = distanceWithHero;
    if (inWindow()) {
        // The three window attacks are equally likely.
        rdA = draw(2);
        if (rdA == 0)
            attack1();
        else if (rdA == 1)
            attack2();
        else
            attack3();
    } else if (distanceMax <= d && d < skillReach) {
        // Values 0 to 3 of the six possible throw the spear, so two times in three; 4 and 5 walk
        // on.
        rdA = draw(5);
        if (rdA <= 3)
            skill();
        else
            walkOn();
    } else {
        walkOn();
    }
}

void SpearKnight::useBox(engine::GameObject* box) {
    // The choice lasts until the next call, so attack1() and attack3() must select the normal box
    // again after a charge.
    if (_animations) _animations->boxFake = box;
}

void SpearKnight::attack1() {
    if (_animations) playClip(_animations->attack, false);
    useBox(boxNormal);
    playAudio(audioAttack);
}

void SpearKnight::attack2() {
    if (_animations) playClip(_animations->skill, false);
    useBox(boxRotation);
    const bool facingRight = transform().rotationY == vectorMoveRotion.y;
    // Facing right with the hero at x 10, the charge ends at 14; facing left, at 6.
    const float targetX = facingRight ? heroX() + chargePast : heroX() - chargePast;
    moveWithinReach({targetX, posYBefore, 0}, chargeSeconds, engine::Ease::Linear);
    playAudio(_audioRotation);
    startRoutine(turnAbout(chargeSeconds));
}

engine::Routine SpearKnight::turnAbout(float delay) {
    co_await waitSeconds(delay);
    // Runs when the charge's time is up and swaps the two facings, so the knight looks back
    // towards the side it came from.
    transform().rotationY = transform().rotationY == vectorMoveRotion.y ? 0 : vectorMoveRotion.y;
}

void SpearKnight::attack3() {
    if (_animations) playClip(_animations->skill2, false);
    useBox(boxNormal);
    playAudio(_audioLighting);
}

void SpearKnight::skill() {
    Enemies::skill();
    if (_animations) playClip(_animations->skill3, false);
    playAudio(_audioSkill);
}

}  // namespace game
