/*
 * Redraws the item offers by calling SetUI on each slot.
 */
#include "game/menus/shop/ItemInShopSlot.h"

#include "game/menus/shop/SlotItemInShop.h"

namespace game {

void ItemInShopSlot::refresh() {
    for (auto* slot : slots) slot->SetUI();
}

}  // namespace game
