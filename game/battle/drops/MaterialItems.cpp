/*
 * Runs a material pickup through one showing, using canEat as its state. OnShow resolves the
 * material, places and arms the pickup and starts the timer; the hero's touch or the timer then
 * ends it. The object itself stays active throughout, and only its parts are switched, which lets
 * the collect effect go on after the touch.
 */
#include "game/battle/drops/MaterialItems.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "game/battle/drops/DropIcons.h"
#include "game/battle/drops/PickupLook.h"
#include "game/battle/drops/PickupSound.h"
#include "game/data/Runtime.h"
#include "game/economy/BattleTakings.h"
#include "game/effects/NumberRise.h"
#include "game/effects/Set_number_show.h"
#include "game/items/GetItemById.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/ResourceItem.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {
constexpr float showSeconds = 5;
constexpr float groundY = -0.3f;
constexpr float scatter = 2;
}  // namespace

void MaterialItems::onCreate() {
    _audio = gameObject().getComponent<engine::AudioSource>();
    box = gameObject().getComponent<engine::CircleCollider>();
}

void MaterialItems::OnShow(int materialCode, int num, float posX) {
    code = materialCode;
    res = nullptr;
    const auto& ids = GetItemById::getInstance();
    // The lookup takes two steps, from number to item code and from code to catalogue entry. If
    // either fails, `res` stays null and the colour is derived from the number's text.
    const auto id = ids.find(code);
    DataHolder* data = DataHolder::Instance();
    if (id != ids.end() && data && data->mainItemsDefine)
        res = data->mainItemsDefine->getResByCode(id->second);
    rd = num;
    transform().setWorldPosition({posX + GameRandom::get().range(-scatter, scatter), groundY, 0});
    if (spr) {
        spr->fill = DropIcons::colorOf(res ? res->icon : std::to_string(code));
        spr->setEnabled(true);
    }
    canEat = true;
    if (effect) effect->setActive(true);
    // Neither the touch nor the timeout switches this effect off, so a reused pickup must clear it
    // here.
    if (effectEat) effectEat->setActive(false);
    if (box) box->setEnabled(true);
    cancelInvoke(disableCall_);
    disableCall_ = invoke([this] { disable(); }, showSeconds);
}

void MaterialItems::onTriggerEnter(engine::GameObject& other) {
    if (!canEat || other.tag() != "hero" || !takings_.collecting()) return;
    canEat = false;
    if (box) box->setEnabled(false);
    if (effect) effect->setActive(false);
    if (superEffect) superEffect->setActive(false);
    if (effectEat) effectEat->setActive(true);
    if (spr) spr->setEnabled(false);
    if (setNumber) setNumber->show(rd, &Set_number_show::set_numGreen);
    takings_.addMaterial(code, rd);
    PickupSound::play(_audio);
    cancelInvoke(disableCall_);
}

void MaterialItems::disable() {
    // After a touch the parts are already hidden, so a later call has nothing to do.
    if (!canEat) return;
    canEat = false;
    if (effect) effect->setActive(false);
    if (superEffect) superEffect->setActive(false);
    if (spr) spr->setEnabled(false);
}

}  // namespace game
