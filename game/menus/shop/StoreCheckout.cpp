#include "game/menus/shop/StoreCheckout.h"

#include "game/services/BattleNotice.h"
#include "game/services/purchase/IPurchaseService.h"
#include "game/sound/SoundManager.h"

namespace game {

void StoreCheckout::buy(const std::string& storeId) {
    if (auto* sound = SoundManager::Instance()) sound->playAudio("ButtonClick");
    lastTaken = purchases_.Buy(storeId);
    if (!lastTaken && notice) notice->onShow(notAvailable, [] {});
}

}  // namespace game
