/*
 * Runs a ruby pickup through one showing. OnReady arms and places it and starts the timer; the
 * hero's touch pays its value into the takings, and otherwise the timer hides it. Both endings go
 * through setEatable, which keeps the flag and the collider in step.
 */
#include "game/battle/drops/RubyEat.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "game/battle/drops/PickupSound.h"
#include "game/data/Runtime.h"
#include "game/economy/BattleTakings.h"
#include "game/effects/NumberRise.h"
#include "game/effects/Set_number_show.h"

namespace game {
namespace {
constexpr float showSeconds = 5;
constexpr float highY = 2.8f, lowY = -0.3f;
}  // namespace

void RubyEat::onCreate() {
    _audio = gameObject().getComponent<engine::AudioSource>();
    reach_ = gameObject().getComponent<engine::CircleCollider>();
    // Brings the collider just found in line with the flag, so a ruby that hasn't been shown can't
    // be touched.
    setEatable(canEat);
}

void RubyEat::setEatable(bool eatable) {
    canEat = eatable;
    if (reach_) reach_->setEnabled(eatable);
}

void RubyEat::OnReady(float posX) {
    setEatable(true);
    if (eff) eff->setActive(true);
    if (effImpact) effImpact->setActive(false);
    if (_sprite) _sprite->setActive(true);
    value = 1;
    rd = GameRandom::get().range(0, 2);
    // A roll of 1 puts the ruby at height 2.8, another roll at -0.3.
    transform().setWorldPosition({posX, rd == 1 ? highY : lowY, 0});
    cancelInvoke(disableCall_);
    disableCall_ = invoke([this] { disable(); }, showSeconds);
}

void RubyEat::onTriggerEnter(engine::GameObject& other) {
    if (!canEat || other.tag() != "hero" || !takings_.collecting()) return;
    setEatable(false);
    if (eff) eff->setActive(false);
    if (effImpact) effImpact->setActive(true);
    if (_sprite) _sprite->setActive(false);
    takings_.addRuby(value);
    if (number) number->show(value, &Set_number_show::set_numPink);
    PickupSound::play(_audio);
    // With the timer cancelled, the impact effect stays on until the next OnReady or disable().
    cancelInvoke(disableCall_);
}

void RubyEat::disable() {
    setEatable(false);
    if (eff) eff->setActive(false);
    if (effImpact) effImpact->setActive(false);
    if (_sprite) _sprite->setActive(false);
}

}  // namespace game
