/*
 * Trades rubies for black market offers or for a fresh set of them. Both operations charge through
 * addRuby before changing the market, and the refusal for too few rubies comes from that call, so
 * it must stay ahead of the marking and the payout. Payout checks no slots itself, which is why
 * buy runs requireSlot first.
 */
#include "game/economy/MarketPurchase.h"

#include "game/data/GameError.h"
#include "game/items/Inventory.h"
#include "game/market/BlackMarketData.h"
#include "game/player/PlayerData.h"

namespace game {

MarketPurchase::MarketPurchase(PlayerData& player, Inventory& inventory, BlackMarketData& market,
                               const MainItemsDefine& items)
    : player_(player), inventory_(inventory), market_(market), payout_(player, inventory, items) {}

// Expects an `id` that buy has already range-checked.
void MarketPurchase::requireSlot(int id) const {
    using Common::ItemTypeUI;
    // A material stack of 100 or a scroll takes at most one material slot;
    // without one the item would be lost after the rubies were paid.
    switch (market_.itemToBuys.at(static_cast<size_t>(id)).type) {
        case ItemTypeUI::RES:
        case ItemTypeUI::SCROLL:
        case ItemTypeUI::SCROLL_RANDOM:
            if (inventory_.getFreeSlotResource() < 1) throw GameError("OUT_OF_SLOT");
            break;
        case ItemTypeUI::MAINITEM:
            if (inventory_.getFreeSlotMain() < 1) throw GameError("OUT_OF_SLOT");
            break;
        // Currencies, energy, skips and keys are not held back by a full grid.
        default:
            break;
    }
}

void MarketPurchase::buy(int id) {
    if (id < 0 || id >= static_cast<int>(market_.itemToBuys.size())) throw GameError("NOT_EXIST");
    if (market_.isSold(id)) throw GameError("SOLD_OUT");
    requireSlot(id);
    const ItemInBM& offer = market_.itemToBuys[static_cast<size_t>(id)];
    player_.addRuby(-offer.price);
    // Marked before the item is given, so an interruption here cannot leave a paid-out offer still
    // on sale.
    market_.markSold(id);
    payout_.pay(offer);
}

void MarketPurchase::refresh() {
    player_.addRuby(-BlackMarketData::refreshPrice);
    market_.initItem();
    BlackMarketData::restartPeriod();
}

}  // namespace game
