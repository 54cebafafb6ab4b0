/*
 * Shows a scroll as a recipe together with the equipment it produces, then hands the owned scroll
 * to the sell confirmation on request. The recipe comes from the item code and leads to the
 * product through codeProduct.
 */
#include "game/menus/inventory/ScrollItemInfoPop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/root/DataHolder.h"

namespace game {

void ScrollItemInfoPop::redraw() {
    const MainItemsDefine& items = *DataHolder::Instance()->mainItemsDefine;
    const ScrollItem* recipe = items.getScrollByCode(item.code);
    if (!recipe) return;
    setUI(*recipe);
    icon->sprite = ItemWidgets::pictureOf(ItemType::SCROLL, item.code);
    productIcon->sprite = ItemWidgets::pictureOf(ItemType::MAIN, recipe->codeProduct);
    const MainItem* product = items.getMainByCode(recipe->codeProduct);
    // An unknown product hides all option lines, while the recipe's own texts stay filled.
    for (size_t i = 0; i < opDes.size(); ++i) {
        const bool has = product && i < product->optionItem.size();
        opDes[i]->gameObject().setActive(has);
        if (has) opDes[i]->text = product->optionItem[i].getOpDesRichText(0);
    }
}

// The scroll is found by key, so a scroll already gone leaves the popup open and starts no sale.
void ScrollItemInfoPop::sell() {
    const ScrollItemInven* scroll = DataHolder::Instance()->inventory->getScrollByKey(item.key);
    if (!scroll) return;
    hide();
    if (auto* manager = InventoryManager::Instance()) manager->showSellPop(*scroll);
}

}  // namespace game
