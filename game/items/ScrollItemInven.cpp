/*
 * Turns an owned scroll into its equipment: canCraft compares the inventory with the recipe, and
 * craft relies on that answer before it spends the materials, erases the scroll and adds the
 * product.
 */
#include "game/items/ScrollItemInven.h"

#include <algorithm>

#include "game/data/GameError.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"

namespace game {

bool ScrollItemInven::canCraft(const Inventory& inventory, const MainItemsDefine& catalogue) const {
    const ScrollItem* recipe = catalogue.getScrollByCode(code);
    if (!recipe) return false;
    // A recipe without cost lines passes.
    return std::ranges::all_of(recipe->costRes, [&](const ScrollItem::ItemCostResource& need) {
        return inventory.getAllResByCode(need.code) >= need.cost;
    });
}

void ScrollItemInven::craft(Inventory& inventory, const MainItemsDefine& catalogue) {
    // The product needs a free equipment slot; without one nothing is taken.
    if (inventory.getFreeSlotMain() < 1) throw GameError("OUT_OF_SLOT");
    if (!canCraft(inventory, catalogue)) throw GameError("NOT_ENOUGHT_RES");
    // canCraft has just found this recipe, so the pointer is not null.
    const ScrollItem& recipe = *catalogue.getScrollByCode(code);
    for (const auto& need : recipe.costRes) inventory.minusResourceItem(need.code, need.cost);
    const std::string product = recipe.codeProduct;
    // The copy stays valid while erase_if overwrites or destroys this record's own key.
    const std::string ownKey = key;  // this record goes away with the next line
    std::erase_if(inventory.scrollItems, [&](const ScrollItemInven& s) { return s.key == ownKey; });
    inventory.pickUpAItem(ItemFactory::makeAMainItem(product));
}

}  // namespace game
