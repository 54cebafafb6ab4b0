/*
 * Runs a scroll pickup through one showing on a reusable object. onShow arms it and starts a
 * timer, and either the timer or the hero's touch ends the showing. A touch clears canEat first,
 * so one showing is counted once, then adds the scroll to the takings and hands the hiding over to
 * collected().
 */
#include "game/battle/drops/ItemsDrop.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/battle/drops/DropIcons.h"
#include "game/battle/drops/PickupLook.h"
#include "game/battle/drops/PickupSound.h"
#include "game/data/Runtime.h"
#include "game/economy/BattleTakings.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/ScrollItem.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {
constexpr float showSeconds = 5;
constexpr float standY = 0.1f;
constexpr float scatter = 2;

void showParts(ItemsDrop& drop, bool shown) {
    if (drop.eff) drop.eff->setActive(shown);
    if (drop.imgColor) drop.imgColor->setEnabled(shown);
    if (drop.imgItem) drop.imgItem->setEnabled(shown);
}

}  // namespace

void ItemsDrop::onShow(const std::string& item, float posX) {
    nameItem = item;
    canEat = true;
    DataHolder* data = DataHolder::Instance();
    const ScrollItem* scroll =
        data && data->mainItemsDefine ? data->mainItemsDefine->getScrollByCode(nameItem) : nullptr;
    // A code the catalogue doesn't know still gets a colour, derived from the code itself.
    if (imgItem) imgItem->fill = DropIcons::colorOf(scroll ? scroll->productIcon : nameItem);
    if (imgColor) imgColor->fill = DropIcons::colorOf(scroll ? scroll->icon : nameItem);
    gameObject().setActive(true);
    showParts(*this, true);
    if (impact) impact->setActive(false);
    // A timer left from an earlier showing would hide this one before its 5 s are over.
    cancelInvoke(disableCall_);
    disableCall_ = invoke([this] { disable(); }, showSeconds);
    transform().setWorldPosition({posX + GameRandom::get().range(-scatter, scatter), standY, 0});
}

void ItemsDrop::onTriggerEnter(engine::GameObject& other) {
    if (!canEat || other.tag() != "hero" || !takings_.collecting()) return;
    canEat = false;
    if (impact) impact->setActive(true);
    showParts(*this, false);
    startRoutine(collected());
    takings_.addScroll(nameItem);
    PickupSound::play(_audio);
    cancelInvoke(disableCall_);
}

// During this second canEat is already false but the object is still active, so the pickup isn't
// yet free for reuse.
engine::Routine ItemsDrop::collected() {
    co_await waitSeconds(1);
    if (impact) impact->setActive(false);
    showParts(*this, true);
    canEat = false;
    gameObject().setActive(false);
}

void ItemsDrop::disable() {
    canEat = false;
    gameObject().setActive(false);
}

}  // namespace game
