/*
 * Opens chests in a fixed order: check the request, take the price, then draw the items and hand
 * them over. useKeys, buy and openFree differ in their checks and price, and all three end in
 * give. Because give checks nothing itself, each caller must have made sure of the free slots
 * first.
 */
#include "game/economy/ChestOpening.h"

#include "game/chests/ChestsData.h"
#include "game/chests/FreeKeyCountdown.h"
#include "game/data/GameError.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"

namespace game {
namespace {

size_t at(ChestType type) {
    return static_cast<size_t>(Chests::index(type));
}

void requireCount(int count) {
    if (count != 1 && count != Chests::tenfold) throw GameError("INVALID_AMOUNT");
}

}  // namespace

ChestOpening::ChestOpening(PlayerData& player, Inventory& inventory, const ChestsData& chests,
                           const MainItemsDefine& catalogue)
    : player_(player), inventory_(inventory), chests_(chests), catalogue_(catalogue) {}

void ChestOpening::requireSlots(int count) const {
    // Each chest adds at most one stack or scroll: a 50-piece stack that
    // tops up a partial stack needs no more than one new slot.
    if (inventory_.getFreeSlotResource() < count) throw GameError("OUT_OF_SLOT");
}

std::vector<ChestItem> ChestOpening::give(ChestType type, int count) {
    std::vector<ChestItem> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(drawChestItem(catalogue_, chests_.chest(type)));
        // The visit hands the item to pickUpAItem with its own type, and each item is stored
        // before the next is drawn.
        std::visit([this](const auto& item) { inventory_.pickUpAItem(item); }, items.back());
    }
    return items;
}

std::vector<ChestItem> ChestOpening::useKeys(ChestType type, int count) {
    requireCount(count);
    // Slots are checked before keys, so a player short of both is told OUT_OF_SLOT.
    requireSlots(count);
    const std::string& key = Chests::keyCode[at(type)];
    if (inventory_.getAllAttrByCode(key) < count) throw GameError("NOT_ENOUGHT_KEY");
    inventory_.minusAttrItem(key, count);
    inventory_.clearAttrList();
    return give(type, count);
}

std::vector<ChestItem> ChestOpening::buy(ChestType type, int count) {
    requireCount(count);
    requireSlots(count);
    // The price goes in as a negative amount. It is charged before give, so a refusal for too few
    // rubies leaves no item handed over. After requireCount, a count other than 1 can only be ten.
    player_.addRuby(-(count == 1 ? Chests::rubyX1 : Chests::rubyX10)[at(type)]);
    return give(type, count);
}

std::vector<ChestItem> ChestOpening::openFree(ChestType type) {
    // The kind is tested first, so one without a free key is refused by code before freeKey is
    // indexed.
    if (!Chests::hasFreeKey(type) || inventory_.freeKey.at(at(type)) != 1) throw GameError("NO_FREE_KEY");
    requireSlots(1);
    inventory_.addFreeKey(Chests::index(type), 0);
    FreeKeyCountdown::restart(type);
    return give(type, 1);
}

}  // namespace game
