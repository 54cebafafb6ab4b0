/*
 * Takes one shard through hover, flight and impact, anew each time its object is enabled. Enabling
 * resets the state and starts a timed wait; the aim is then taken once, and the per-frame update
 * moves the shard along that fixed line. A contact or the flight limit ends the run through the
 * same stop step, and the object is switched off, not destroyed.
 */
#include "game/battle/species/HuskSkill.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/battle/EffectSounds.h"
#include "game/battle/GameConfig.h"
#include "game/battle/enemies/Enemies.h"
#include "game/battle/hero/Hero.h"

namespace game {

void HuskSkill::onCreate() {
    for (engine::GameObject* o = gameObject().parent(); o && !parrent; o = o->parent())
        parrent = o->getComponent<Enemies>();
    obj = gameObject().find(bodyName);
    impact = gameObject().find(impactName);
    _audio = gameObject().getComponent<engine::AudioSource>();
}

void HuskSkill::onEnable() {
    const bool facingRight = parrent && parrent->transform().rotationY == parrent->vectorMoveRotion.y;
    transform().position = facingRight ? posRight : posLeft;
    isMove = isBox = pinned_ = false;
    if (obj) obj->setActive(true);
    if (impact) impact->setActive(false);
    startRoutine(aimLater());
    playSound(audio_loop, true);
}

void HuskSkill::playSound(const engine::ClipPtr& clip, bool loop) {
    if (!clip || !effectSounds().ready(_audio)) return;
    _audio->setClip(clip);
    _audio->setLoop(loop);
    _audio->play();
}

engine::Routine HuskSkill::aimLater() {
    co_await waitSeconds(aimDelay);
    aim();
}

void HuskSkill::aim() {
    const engine::Vec3 from = transform().worldPosition();
    engine::Vec3 to = from;
    if (parrent && parrent->hero) to = parrent->hero->transform().worldPosition() + engine::Vec3{0, 1, 0};
    const engine::Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // With no hero, or one at the shard's own spot, the direction is zero rather than a division
    // by zero, and the shard hangs in place until a contact or the time limit.
    vecMove = length > 1e-5f ? d * (1 / length) : engine::Vec3{};
    isMove = isBox = pinned_ = true;
    worldAt_ = from;
    _moveSeconds = 0;
}

void HuskSkill::onUpdate(float dt) {
    if (!pinned_) return;
    if (isMove) worldAt_ = worldAt_ + vecMove * (flySpeed * dt);
    // Also written after a hit, since stop() leaves pinned_ set, so the impact stays put while the
    // husk moves.
    transform().setWorldPosition(worldAt_);
    if (!isMove) return;
    _moveSeconds += dt;
    if (_moveSeconds > flySeconds) {
        stop();
        gameObject().setActive(false);
    }
}

void HuskSkill::onTriggerEnter(engine::GameObject& other) {
    // Contacts count only between aim() and stop(): none during the hover, and no second hit.
    if (!isBox) return;
    const std::string& tag = other.tag();
    if (tag != "hero" && tag != "platform") return;
    if (tag == "hero" && parrent && parrent->hero) parrent->hero->hit(parrent->damage);
    stop();
    invoke([this] { gameObject().setActive(false); }, 1);
}

void HuskSkill::stop() {
    isBox = isMove = false;
    if (obj) obj->setActive(false);
    if (impact) impact->setActive(true);
    playSound(audio_impact, false);
}

}  // namespace game
