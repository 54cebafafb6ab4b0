/*
 * Pays a reward out to the player through the DataHolder instance. Currencies, skips and energy
 * are added to the player data, while items become new records from ItemFactory that the inventory
 * picks up. A random scroll first has its code read as a rarity, from which a catalogue scroll is
 * picked.
 */
#include "game/common/Item.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/items/Inventory.h"
#include "game/items/ItemColor.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game::Common {
namespace {

// One scroll of the rarity written in `code`. The gift definitions are
// stored on the device, so a code that names no scroll is logged and skipped
// rather than trusted.
void rewardRandomScroll(const std::string& code) {
    int colour = -1;
    auto [ptr, ec] = std::from_chars(code.data(), code.data() + code.size(), colour);
    const NItem* scroll = nullptr;
    // The whole text must be the number: "3" is accepted, while "3x", an empty code or a negative
    // number leaves `scroll` null.
    if (ec == std::errc() && ptr == code.data() + code.size() && colour >= 0 && colour < itemColorCount) {
        auto rarity = static_cast<ItemColor>(colour);
        // The same rarity at both ends narrows the range to exactly that one.
        scroll =
            DataHolder::Instance()->mainItemsDefine->getRandomItemWithRange(ItemType::SCROLL, rarity, rarity);
    }
    // Also reached when the rarity is valid but the catalogue returned no scroll for it.
    if (!scroll) {
        engine::Log::error("no scroll of rarity \"" + code + "\" to give");
        return;
    }
    DataHolder::Instance()->inventory->pickUpAItem(ItemFactory::makeAScrollItem(scroll->code));
}

}  // namespace

void Item::reward(int multiple) const {
    auto* data = DataHolder::Instance();
    // A stack of 50 paid with multiple 2 gives 100.
    const int n = multiple * number;
    switch (type) {
        case ItemTypeUI::GOLD:
            data->playerData->addGold(n);
            break;
        case ItemTypeUI::RUBY:
            data->playerData->addRuby(n);
            break;
        case ItemTypeUI::SKIP:
            data->playerData->addSkip(n);
            break;
        case ItemTypeUI::ENERGY:
            data->playerData->addEnergy(n);
            break;
        case ItemTypeUI::RES:
            data->inventory->pickUpAItem(ItemFactory::makeAResItem(code, n));
            break;
        case ItemTypeUI::KEY:
            data->inventory->pickUpAItem(ItemFactory::makeAAttrItem(code, n));
            break;
        // From here on the amount is not used: scrolls and equipment are given as one record per
        // call, whatever `n` is.
        case ItemTypeUI::SCROLL:
            data->inventory->pickUpAItem(ItemFactory::makeAScrollItem(code));
            break;
        case ItemTypeUI::MAINITEM:
            data->inventory->pickUpAItem(ItemFactory::makeAMainItem(code));
            break;
        case ItemTypeUI::SCROLL_RANDOM:
            rewardRandomScroll(code);
            break;
    }
}

}  // namespace game::Common
