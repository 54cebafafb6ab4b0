/*
 * Turns a reward item into a change of the player's record. pay picks the destination by type:
 * currencies, skips and energy go to the player, while things are built by ItemFactory and put in
 * the inventory. Random scrolls take a detour that first draws a concrete scroll from the
 * catalogue. Room and claim state are the callers' concern.
 */
#include "game/economy/Payout.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "game/items/Inventory.h"
#include "game/items/ItemColor.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"

namespace game {

using Common::ItemTypeUI;

Payout::Payout(PlayerData& player, Inventory& inventory, const MainItemsDefine& items)
    : player_(player), inventory_(inventory), items_(items) {}

// One scroll of the rarity written in `code`. The gift definitions are
// stored on the device, so a code that names no scroll is logged and skipped
// rather than trusted.
void Payout::payRandomScroll(const std::string& code) {
    int colour = -1;
    auto [ptr, ec] = std::from_chars(code.data(), code.data() + code.size(), colour);
    const NItem* scroll = nullptr;
    // The whole text must be a number within the known rarities: "2x" parses as 2 but stops short
    // of the end and is refused. The range test has to precede the cast to ItemColor.
    if (ec == std::errc() && ptr == code.data() + code.size() && colour >= 0 && colour < itemColorCount) {
        auto rarity = static_cast<ItemColor>(colour);
        // The same rarity serves as lower and upper bound, so the draw cannot stray into a
        // neighbouring one.
        scroll = items_.getRandomItemWithRange(ItemType::SCROLL, rarity, rarity);
    }
    // Reached by an unreadable code and also by a catalogue with no scroll of that rarity.
    if (!scroll) {
        engine::Log::error("no scroll of rarity \"" + code + "\" to give");
        return;
    }
    inventory_.pickUpAItem(ItemFactory::makeAScrollItem(scroll->code));
}

void Payout::pay(const Common::Item& item, int multiple) {
    const int n = engine::saturatingMul(multiple, item.number);  // a huge gift holds at the int range
    // There is no default branch, so a type without a case gives nothing and raises no error; a
    // new reward type needs a case here.
    switch (item.type) {
        case ItemTypeUI::GOLD:
            player_.addGold(n);
            break;
        case ItemTypeUI::RUBY:
            player_.addRuby(n);
            break;
        case ItemTypeUI::SKIP:
            player_.addSkip(n);
            break;
        case ItemTypeUI::ENERGY:
            player_.addEnergy(n);
            break;
        // Materials and keys carry the amount in a single pick-up, so 2 x 50 arrives as one stack
        // of 100.
        case ItemTypeUI::RES:
            inventory_.pickUpAItem(ItemFactory::makeAResItem(item.code, n));
            break;
        case ItemTypeUI::KEY:
            inventory_.pickUpAItem(ItemFactory::makeAAttrItem(item.code, n));
            break;
        case ItemTypeUI::SCROLL:
            inventory_.pickUpAItem(ItemFactory::makeAScrollItem(item.code));
            break;
        case ItemTypeUI::MAINITEM:
            inventory_.pickUpAItem(ItemFactory::makeAMainItem(item.code));
            break;
        case ItemTypeUI::SCROLL_RANDOM:
            payRandomScroll(item.code);
            break;
    }
}

}  // namespace game
