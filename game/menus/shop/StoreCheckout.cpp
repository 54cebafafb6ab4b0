/*
 * Plays the click, checks inventory room, then asks the store; a failure at either step ends the
 * purchase.
 */
#include "game/menus/shop/StoreCheckout.h"

#include "game/data/GameError.h"
#include "game/economy/ShopObtain.h"
#include "game/menus/shell/OutOfSlotItem.h"
#include "game/services/BattleNotice.h"
#include "game/services/purchase/IPurchaseService.h"
#include "game/sound/SpecialSoundManager.h"

namespace game {

void StoreCheckout::buy(const std::string& storeId) {
    sound_.playAudio("ButtonClick");
    try {
        obtain_.requireRoom(storeId);
    } catch (const GameError& e) {
        // Any GameError stops the purchase before the store is asked, but only this code shows a
        // message.
        if (e.code() == "OUT_OF_SLOT") noRoom();
        return;
    }
    if (!purchases_.Buy(storeId) && notice) notice->onShow(notAvailable, [] {});
}

void StoreCheckout::noRoom() {
    using Type = OutOfSlotItem::TypeOut;
    // The popup takes precedence; with neither set, nothing is shown.
    if (outSlot)
        outSlot->init(Type::SHOP);
    else if (notice)
        notice->onShow(OutOfSlotItem::message(Type::SHOP), [] {});
}

}  // namespace game
