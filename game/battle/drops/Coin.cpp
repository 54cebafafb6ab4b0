/*
 * Takes a coin through one throw and one pickup. OnShow restores the visible, moving state and
 * picks the value; onTriggerEnter ends that state, shows the amount and adds it to the battle's
 * takings. The flag cantGetCoin links the two: the throw sets it and the pickup clears it, so a
 * coin pays once per throw.
 */
#include "game/battle/drops/Coin.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Renderer.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/drops/PickupSound.h"
#include "game/data/Runtime.h"
#include "game/economy/BattleTakings.h"
#include "game/effects/NumberRise.h"
#include "game/effects/Set_number_show.h"

namespace game {

void Coin::OnShow(engine::Vec3 pos) {
    auto& random = GameRandom::get();
    cantGetCoin = true;
    if (rigid) {
        // A coin just built or collected is frozen, so it is released and its old velocity cleared
        // before the push below.
        rigid->unfreeze();
        rigid->velocity = {};
    }
    transform().setWorldPosition(pos);
    transform().rotationZ = 0;
    if (box) box->setEnabled(true);
    if (_animator) {
        _animator->setEnabled(true);
        _animator->play("coinAnimation");
    }
    if (_sprite) _sprite->setEnabled(true);
    if (eff) eff->setActive(false);
    const int v = random.range(GameSave::current().minGetCoin, GameSave::current().maxGetCoin);
    // The bonus is a percentage in whole numbers, so fractions are dropped: v = 7 with a bonus of
    // 20 gives 7 + 140 / 100 = 8.
    getCoin = v + v * GameConfig::current().addGoldDropBase / 100;
    // The push is in mass · units per second: a coin of mass 100 leaves at
    // -1..1 units per second sideways and 3..5 upwards.
    if (rigid)
        rigid->push(
            {static_cast<float>(random.range(-100, 100)), static_cast<float>(random.range(300, 500))});
}

void Coin::onTriggerEnter(engine::GameObject& other) {
    if (!cantGetCoin || other.tag() != "hero" || !takings_.collecting()) return;
    if (rigid) rigid->freeze();
    transform().rotationZ = 0;
    if (_animator) _animator->setEnabled(false);
    if (_sprite) _sprite->setEnabled(false);
    if (box) box->setEnabled(false);
    if (eff) eff->setActive(true);
    cantGetCoin = false;
    if (txtCoin) txtCoin->show(getCoin, &Set_number_show::set_numGold);
    takings_.addGold(getCoin);
    PickupSound::play(_audio);
}

}  // namespace game
