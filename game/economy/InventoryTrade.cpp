#include "game/economy/InventoryTrade.h"

#include "engine/core/Saturate.h"
#include "game/data/GameError.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemType.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"

namespace game {
namespace {

int sellValueOf(const MainItemsDefine& catalogue, ItemType type, const std::string& code) {
    const NItem* def = catalogue.getByCode(type, code);
    return def ? def->sellValue : 0;
}

}  // namespace

InventoryTrade::InventoryTrade(PlayerData& player, Inventory& inventory, const MainItemsDefine& catalogue)
    : player_(player), inventory_(inventory), catalogue_(catalogue) {}

void InventoryTrade::sell(const MainItemInven& item) {
    const std::string key = item.key;  // `item` may be the sold record itself
    player_.addGold(sellValueOf(catalogue_, ItemType::MAIN, inventory_.removeSold(item)));
    // A worn piece leaves its slot with the sale, and the hero its bonus.
    for (int slot = 0; slot < static_cast<int>(mainItemTypeNames().size()); ++slot) {
        const auto type = static_cast<MainItemType>(slot);
        if (player_.isEquipped(type, key)) player_.UnEquippItem(type);
    }
}

void InventoryTrade::sell(const ScrollItemInven& item) {
    player_.addGold(sellValueOf(catalogue_, ItemType::SCROLL, inventory_.removeSold(item)));
}

void InventoryTrade::sell(const ResourceItemInven& item) {
    const int number = item.number;  // `item` may be the sold stack itself
    const std::string code = inventory_.removeSold(item);
    player_.addGold(engine::saturatingMul(sellValueOf(catalogue_, ItemType::RES, code), number));
}

void InventoryTrade::sell(const AttritionItemInven& item) {
    const int number = item.number;
    const std::string code = inventory_.removeSold(item);
    player_.addGold(engine::saturatingMul(sellValueOf(catalogue_, ItemType::ATTRITION, code), number));
}

void InventoryTrade::buySlot(TypeExtend type, int number) {
    // Open-slot counts only grow, up to the grid's size: a purchase that
    // cannot open a slot is refused before the rubies are taken.
    if (number < 1) throw GameError("INVALID_AMOUNT");
    if (inventory_.getOpenSlots(type) >= inventory_.maxSlotMainItem) throw GameError("MAX_SLOT");
    player_.addRuby(-Inventory::getExtendPrice(number));
    inventory_.extendSlot(type, number);
}

}  // namespace game
