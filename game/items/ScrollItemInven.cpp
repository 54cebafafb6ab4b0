#include "game/items/ScrollItemInven.h"

#include <algorithm>

#include "game/data/GameError.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/root/DataHolder.h"

namespace game {

bool ScrollItemInven::canCraft() const {
    auto* data = DataHolder::Instance();
    const ScrollItem* recipe = data->mainItemsDefine->getScrollByCode(code);
    if (!recipe) return false;
    return std::ranges::all_of(recipe->costRes, [&](const ScrollItem::ItemCostResource& need) {
        return data->inventory->getAllResByCode(need.code) >= need.cost;
    });
}

void ScrollItemInven::craft() {
    auto* data = DataHolder::Instance();
    Inventory& inventory = *data->inventory;
    // The product needs a free equipment slot; without one nothing is taken.
    if (inventory.getFreeSlotMain() < 1) throw GameError("OUT_OF_SLOT");
    if (!canCraft()) throw GameError("NOT_ENOUGHT_RES");
    const ScrollItem& recipe = *data->mainItemsDefine->getScrollByCode(code);
    for (const auto& need : recipe.costRes) inventory.minusResourceItem(need.code, need.cost);
    const std::string product = recipe.codeProduct;
    const std::string ownKey = key;  // this record goes away with the next line
    std::erase_if(inventory.scrollItems, [&](const ScrollItemInven& s) { return s.key == ownKey; });
    inventory.pickUpAItem(ItemFactory::makeAMainItem(product));
}

}  // namespace game
