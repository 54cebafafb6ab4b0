/*
 * Runs the fireball through a cycle of resting, falling and bursting. A shot places it, fixes its
 * direction and enables contact; each frame moves it along that line until a contact or stop()
 * puts it back to rest. Movement, contact handling and the collider are switched together, so they
 * cannot disagree.
 */
#include "game/battle/pet/EffectGame.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/hero/Hero.h"
#include "game/sound/EffectSounds.h"

namespace game {
namespace {

void show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void EffectGame::onCreate() {
    box_ = gameObject().getComponent<engine::BoxCollider>();
    setFalling(false);
}

void EffectGame::setFalling(bool falling) {
    isMove = canPhysics = falling;
    if (box_) box_->setEnabled(falling);
}

void EffectGame::shot() {
    if (GameSave::current().endGame || !target) return;
    const engine::Vec3 heroAt = target->transform().worldPosition();
    // The height is 8 in world space, whatever the hero's own height. For a hero at (2, 0, 0) the
    // start is (7, 8, 0) and the direction about (-0.53, -0.85, 0). It is not updated in flight,
    // so the hero can step aside.
    const engine::Vec3 start{heroAt.x + 5, 8, 0};
    transform().setWorldPosition(start);
    const engine::Vec3 d = heroAt - start;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A start right on the hero has no direction; a zero vector avoids dividing by zero.
    vt = length > 1e-5f ? d * (1 / length) : engine::Vec3{};
    show(eff, true);
    show(effImpact, false);
    show(effImpactGround, false);
    setFalling(true);
    effectSounds().play(_audioEff);
}

void EffectGame::stop() {
    setFalling(false);
    show(eff, false);
}

void EffectGame::onUpdate(float dt) {
    if (isMove) transform().setWorldPosition(transform().worldPosition() + vt * (fallSpeed * dt));
}

void EffectGame::onTriggerEnter(engine::GameObject& other) {
    // The first hero or platform contact clears this flag through burst(), so touching both still
    // gives one burst and at most one hit.
    if (!canPhysics) return;
    if (other.tag() == "hero") {
        burst(effImpact, _audioEffImpact);
        if (target) target->hit(fireDamage);
    } else if (other.tag() == "platform") {
        burst(effImpactGround, _audioImpactGround);
    }
}

void EffectGame::burst(engine::GameObject* shown, engine::AudioSource* sound) {
    setFalling(false);
    show(eff, false);
    show(shown, true);
    effectSounds().play(sound);
}

}  // namespace game
